#pragma once

#include <optional>
#include <string_view>

// What a number key's values are given in by other programs' files, taken to the driver file's
// SI unit (driver_keys.h).

// The factor from unit to key's SI unit; "" is the SI unit itself. Units compare with ASCII
// letters in any case: "L" and "l", "mH" and "MH". Nothing for a unit key is not measured in.
// Examples: Vas "ft^3" gives 0.028316846592, Sd "cm2" 1e-4, Cms "mm/N" 1e-3, Le "mH" 1e-3.
std::optional<double> UnitFactor(std::string_view key, std::string_view unit);

// The key of a Thiele/Small parameter's usual name, in any case: Fs, Qts, Qes, Qms, Vas, Sd,
// Re, Le, Bl, Mms, Cms, Xmax and Pe; nothing for another name.
std::optional<std::string_view> ParameterKey(std::string_view name);

// Whether key's values have a unit: the Q factors are plain ratios.
bool HasUnit(std::string_view key);

// text, a number in unit, in key's SI unit: above zero and within what the windows show.
// Throws TConvertError "<key>: <why>": the number's own error, "'<unit>' is not a unit of
// <key>", "'<text>' is not above zero" or "'<text>' is out of range".
double ImportedSiValue(std::string_view key, std::string_view text, std::string_view unit);
