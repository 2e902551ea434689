/*
 * Writes lengths and volumes in metric and imperial units together. LengthText and SizeText pass
 * millimetres, and CentimetreSizeText centimetres, through SidesText, which builds both lists of
 * sides in one pass; VolumeText formats its two figures itself. InBothSystems then decides which
 * system leads and which goes in brackets. Lengths come in as millimetres and volumes as litres.
 */
#include "response/unit_texts.h"

#include "response/response_texts.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr long long SixteenthsPerInch = 16;
constexpr double LitresPerCubicFoot = 28.316846592;
constexpr double MillimetresPerCentimetre = 10;

// The sides in metricUnit (millimetreScale mm each) and in inches, one unit sign for all.
std::string SidesText(std::initializer_list<double> millimetres, const TUnitChoice &units,
    int decimals, double millimetreScale, const std::string &metricUnit)
{
    std::string metric;
    std::string imperial;
    for (const double side : millimetres) {
        // Chosen before this side is added to metric, so the first side gets no sign and both
        // lists share the same one.
        const std::string between = metric.empty() ? "" : " × ";
        metric += between + FormatFixed(side / millimetreScale, decimals, units.Separator);
        std::string inches = InchText(side);
        // Relies on InchText ending with the inch sign in every case.
        inches.pop_back(); // one inch sign for them all
        imperial += between + inches;
    }
    return InBothSystems(metric + " " + metricUnit, imperial + "\"", units.ImperialFirst);
}

} // namespace

std::string InBothSystems(
    const std::string &metric, const std::string &imperial, bool imperialFirst)
{
    return imperialFirst ? imperial + " (" + metric + ")" : metric + " (" + imperial + ")";
}

std::string InchText(double millimetres)
{
    // Rounded once, to whole sixteenths, so the fraction can never come out as 16/16: 20 mm is
    // 12.6 sixteenths, so 13, written 13/16".
    const long long sixteenths = std::llround(millimetres / MillimetresPerInch * SixteenthsPerInch);
    // Split without the sign, which is written once in front: -30 mm is -19 sixteenths, giving -1
    // 3/16". A length that rounds to zero has no sign.
    const long long magnitude = std::llabs(sixteenths);
    const long long whole = magnitude / SixteenthsPerInch;
    const long long fraction = magnitude % SixteenthsPerInch;
    std::string text = sixteenths < 0 ? "-" : "";
    // A leading zero is left out before a fraction, but zero itself is still written as 0".
    if (whole > 0 || fraction == 0)
        text += std::to_string(whole);
    if (fraction > 0) {
        // Reduces the fraction: 12 sixteenths share the divisor 4 and become 3/4.
        const long long common = std::gcd(fraction, SixteenthsPerInch);
        if (whole > 0)
            text += " ";
        text +=
            std::to_string(fraction / common) + "/" + std::to_string(SixteenthsPerInch / common);
    }
    return text + "\"";
}

std::string MillimetreText(double millimetres, char separator)
{
    return FormatFixed(millimetres, 1, separator) + " mm";
}

std::string LitreText(double litres, char separator)
{
    return FormatFixed(litres, 2, separator) + " l";
}

std::string CubicFootText(double litres, char separator)
{
    return FormatFixed(litres / LitresPerCubicFoot, 2, separator) + " ft³";
}

std::string LengthText(double millimetres, const TUnitChoice &units, int decimals)
{
    return SizeText({ millimetres }, units, decimals);
}

std::string SizeText(
    std::initializer_list<double> millimetres, const TUnitChoice &units, int decimals)
{
    return SidesText(millimetres, units, decimals, 1, "mm");
}

std::string CentimetreSizeText(std::initializer_list<double> millimetres, const TUnitChoice &units)
{
    return SidesText(millimetres, units, 1, MillimetresPerCentimetre, "cm");
}

std::string VolumeText(double litres, const TUnitChoice &units)
{
    return InBothSystems(LitreText(litres, units.Separator), CubicFootText(litres, units.Separator),
        units.ImperialFirst);
}
