#pragma once

#include "sheet/field.h"

#include <optional>
#include <string>
#include <string_view>

class TDesignSheet;

// A number for the build, read without raising: what does not read, or is out of range, is
// named in Problem for the window to show, and nothing is built from it.
struct TBuildNumber {
    std::optional<double> Value; // empty when the text is empty or has a problem
    std::string Problem; // "Correct the outer height to work out the box: '1x' is not ..."
};

inline constexpr std::string_view BoxPurpose = "to work out the box";
inline constexpr std::string_view PortPurpose = "to check the port";

// text is a value of the build window's; name says what it is ("the outer height"), purpose what
// it is for. Zero, negative and infinite values are problems: "The outer height must be above
// zero to work out the box".
TBuildNumber ReadBuildNumber(std::string_view text, std::string_view name, char separator,
    std::string_view purpose = BoxPurpose);

// The build window's density (kg/m³), which must lie within LeastDensity..MostDensity:
// "Correct the density to work out the box: 50 kg/m³ is out of range, it takes 100 to 2000".
TBuildNumber ReadDensity(std::string_view text, char separator);

// The same for one of the sheet's number edits, named as the sheet's texts name it.
TBuildNumber ReadSheetBuildNumber(
    const TDesignSheet &sheet, TField edit, std::string_view purpose = BoxPurpose);

// "Enter the thickness to work out the box".
std::string MissingSentence(TField edit, std::string_view purpose = BoxPurpose);
