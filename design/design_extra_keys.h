#pragma once

#include <span>
#include <string_view>

// The keys a design file writes its values beyond the sixteen fields under, as the user reads
// them in the file: units in brackets, ASCII only.
namespace DesignExtraKey {
// One driver's data and the amplifier (power in W RMS, the total for all drivers).
inline constexpr std::string_view Sd = "Sd (cm2)";
inline constexpr std::string_view Xmax = "Xmax (mm)";
inline constexpr std::string_view Re = "Re (ohm)";
inline constexpr std::string_view Qes = "Qes";
inline constexpr std::string_view Pe = "Pe (W)";
inline constexpr std::string_view AmplifierPower = "Amplifier power (W)";
// The subsonic filter: its corner (not set: no filter), and its order, "2" or "4".
inline constexpr std::string_view SubsonicFrequency = "Subsonic filter (Hz)";
inline constexpr std::string_view SubsonicOrder = "Subsonic filter order";
// The box's leakage and the car's cabin.
inline constexpr std::string_view QL = "QL";
inline constexpr std::string_view CabinCorner = "Cabin corner (Hz)";
inline constexpr std::string_view CabinGainLimit = "Cabin gain limit (dB)";
// A measured cabin in place of the car type's: the file it was read from, with the near-field
// file when it came from an in-car and a near-field measurement, and a copy of its gain
// (CabinPointsText), which is what the model reads.
inline constexpr std::string_view CabinFile = "Cabin file";
inline constexpr std::string_view CabinNearFieldFile = "Cabin near-field file";
inline constexpr std::string_view CabinPoints = "Cabin points";
// The build window's choices: the drivers' hole and depth, the outer dimensions fixed (the rest
// follow), a second front panel ("on"), the port ("Round" or "Slot") with the slot's gap and its
// width (not set: SlotShapeFor's default), the material's density, and which system of units
// comes first ("Metric first", "Imperial first").
inline constexpr std::string_view CutoutDiameter = "Cut-out diameter (mm)";
inline constexpr std::string_view MountingDepth = "Mounting depth (mm)";
inline constexpr std::string_view OuterWidth = "Outer width (mm)";
inline constexpr std::string_view OuterHeight = "Outer height (mm)";
inline constexpr std::string_view OuterDepth = "Outer depth (mm)";
inline constexpr std::string_view DoubleBaffle = "Double baffle";
inline constexpr std::string_view PortType = "Port type";
inline constexpr std::string_view SlotHeight = "Slot height (cm)";
inline constexpr std::string_view SlotWidth = "Slot width (cm)";
inline constexpr std::string_view Density = "Density (kg/m3)";
inline constexpr std::string_view Units = "Units";
// The frame diameter and mounting depth of the driver last taken from the driver library, as
// its file gives them; the build uses them where nothing is typed.
inline constexpr std::string_view LibraryFrame = "Library frame diameter (mm)";
inline constexpr std::string_view LibraryDepth = "Library mounting depth (mm)";
} // namespace DesignExtraKey

// Every key, in the order the design file writes them.
std::span<const std::string_view> DesignExtraKeys();

// A key as the windows and the printed build sheet show it, in UTF-8 with the units' own signs:
// "Sd (cm²)", "Re (Ω)", "Density (kg/m³)"; any other key as it is, having no sign to spell.
std::string_view DesignExtraCaption(std::string_view key);
