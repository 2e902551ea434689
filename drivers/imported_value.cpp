/*
 * Turns a number and a unit name from another program's file into the SI value a driver record
 * stores. ParameterKey and UnitFactor look names up in two fixed tables; a unit is matched
 * together with its key, so "m" fits Xmax but is refused for Vas. ImportedSiValue checks unit,
 * number, range and sign in that order, and begins its errors with the key so that they can be
 * understood without the call.
 */
#include "drivers/imported_value.h"

#include "drivers/driver_keys.h"
#include "drivers/driver_record.h"
#include "drivers/driver_units.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

struct TUnit {
    std::string_view Key;
    std::string_view Name;
    double Factor; // SI = given × Factor
};

constexpr double MetresPerInch = 0.0254;
// One foot is 0.3048 m, so a cubic foot is 0.028316846592 m³.
constexpr double CubicMetresPerCubicFoot = 0.3048 * 0.3048 * 0.3048;
// The two signs look alike but differ in bytes, and the comparison folds ASCII letters alone, so
// each needs a row of its own in Units.
constexpr std::string_view Ohm = "\xCE\xA9"; // Ω, the Greek capital omega
constexpr std::string_view OhmSign = "\xE2\x84\xA6"; // Ω, the ohm sign

using namespace DriverKey;

// The first row that matches key and name wins, with ASCII case ignored, so two units of one key
// that differ just in case could not have different factors. "N/A" under Bl is newtons per ampere,
// which equals T·m.
constexpr std::array<TUnit, 56> Units { {
    { Fs, "Hz", 1 },
    { Vas, "m^3", 1 },
    { Vas, "m3", 1 },
    { Vas, "m\xC2\xB3", 1 },
    { Vas, "l", 1e-3 },
    { Vas, "litre", 1e-3 },
    { Vas, "litres", 1e-3 },
    { Vas, "liter", 1e-3 },
    { Vas, "liters", 1e-3 },
    { Vas, "dm^3", 1e-3 },
    { Vas, "cm^3", 1e-6 },
    { Vas, "ft^3", CubicMetresPerCubicFoot },
    { Vas, "ft3", CubicMetresPerCubicFoot },
    { Vas, "ft\xC2\xB3", CubicMetresPerCubicFoot },
    { Vas, "cu ft", CubicMetresPerCubicFoot },
    { Sd, "m^2", 1 },
    { Sd, "m2", 1 },
    { Sd, "m\xC2\xB2", 1 },
    { Sd, "cm^2", 1e-4 },
    { Sd, "cm2", 1e-4 },
    { Sd, "cm\xC2\xB2", 1e-4 },
    { Sd, "mm^2", 1e-6 },
    { Sd, "in^2", MetresPerInch *MetresPerInch },
    { Xmax, "m", 1 },
    { Xmax, "mm", 1e-3 },
    { Xmax, "cm", 1e-2 },
    { Xmax, "in", MetresPerInch },
    { Re, "ohm", 1 },
    { Re, "ohms", 1 },
    { Re, Ohm, 1 },
    { Re, OhmSign, 1 },
    { Le, "H", 1 },
    { Le, "mH", 1e-3 },
    { Le, "uH", 1e-6 },
    { Le, "\xC2\xB5H", 1e-6 }, // µ, the micro sign
    { Le, "\xCE\xBCH", 1e-6 }, // μ, the Greek small mu
    { Bl, "T.m", 1 },
    { Bl, "Tm", 1 },
    { Bl, "T m", 1 },
    { Bl, "T*m", 1 },
    { Bl, "T\xC2\xB7m", 1 }, // T·m
    { Bl, "N/A", 1 },
    { Mms, "kg", 1 },
    { Mms, "g", 1e-3 },
    { Cms, "m/N", 1 },
    { Cms, "mm/N", 1e-3 },
    { Cms, "um/N", 1e-6 },
    { Cms, "\xC2\xB5m/N", 1e-6 },
    { Pe, "W", 1 },
    { Outer, "m", 1 },
    { Outer, "cm", 1e-2 },
    { Outer, "mm", 1e-3 },
    { Outer, "in", MetresPerInch },
    { Outer, "inch", MetresPerInch },
    { Outer, "inches", MetresPerInch },
    { Outer, "\"", MetresPerInch },
} };

struct TParameterName {
    std::string_view Name;
    std::string_view Key;
};

constexpr std::array<TParameterName, 13> ParameterNames { {
    { "Fs", Fs },
    { "Qts", Qts },
    { "Qes", Qes },
    { "Qms", Qms },
    { "Vas", Vas },
    { "Sd", Sd },
    { "Re", Re },
    { "Le", Le },
    { "Bl", Bl },
    { "Mms", Mms },
    { "Cms", Cms },
    { "Xmax", Xmax },
    { "Pe", Pe },
} };

} // namespace

std::optional<std::string_view> ParameterKey(std::string_view name)
{
    for (const TParameterName &known : ParameterNames)
        if (EqualIgnoringAsciiCase(known.Name, name))
            return known.Key;
    return std::nullopt;
}

std::optional<double> UnitFactor(std::string_view key, std::string_view unit)
{
    // This comes before the search because the Q factors have no rows: they pass with "" and are
    // refused with any unit text.
    if (unit.empty())
        return 1;
    const auto found = std::ranges::find_if(Units, [&](const TUnit &known) {
        return known.Key == key && EqualIgnoringAsciiCase(known.Name, unit);
    });
    if (found == Units.end())
        return std::nullopt;
    return found->Factor;
}

bool HasUnit(std::string_view key)
{
    // Other keys count as having a unit, even those without a row in Units.
    return key != Qts && key != Qes && key != Qms;
}

double ImportedSiValue(std::string_view key, std::string_view text, std::string_view unit)
{
    const std::string named = std::string(key) + ": ";
    const std::optional<double> factor = UnitFactor(key, unit);
    if (!factor)
        throw TConvertError(
            named + "'" + std::string(unit) + "' is not a unit of " + std::string(key));
    const std::string number(TrimBlanks(text));
    double given = 0;
    // The parser's error does not know which parameter it was reading, so the key is put in front.
    try {
        given = ParseDriverNumber(number);
    } catch (const TConvertError &error) {
        throw TConvertError(named + error.what());
    }
    // "55.2" with "l" gives 55.2 × 1e-3 = 0.0552 m³. The product is tested as well as its shown
    // form, since the factor may carry either out of range.
    const double value = given * *factor;
    if (!std::isfinite(value) || !FitsShownUnit(key, value))
        throw TConvertError(named + "'" + number + "' is out of range");
    // The product is tested, not the given number, so a number so small that the factor takes it
    // to 0 is refused too.
    if (!(value > 0))
        throw TConvertError(named + "'" + number + "' is not above zero");
    return value;
}
