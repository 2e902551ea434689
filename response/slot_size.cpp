/*
 * Sizes a rectangular slot port and words the advice about it. SlotShapeFor picks the width, and
 * the text functions take the finished shape. Both SlotAirSpeedText overloads share
 * AirSpeedSentence and differ in how they write a height. Areas that keep the air quiet come from
 * the round port of minPortDiameter, and sizes derived from them are rounded up to a step of 0.1
 * cm, since rounding down would make the slot too small.
 */
#include "response/slot_size.h"

#include "response/power_figures.h"
#include "response/response_texts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr TExtended WidthStepCm = 0.1L; // the millimetre a builder measures
constexpr TExtended MillimetresPerCentimetre = 10;

std::string Centimetres(TExtended value, char separator)
{
    return FormatFixed(value, 1, separator);
}

// The quiet height (cm) is given only above the limit, shown by heightText.
std::string AirSpeedSentence(const TPortShape &slot, TExtended speed, TExtended minPortDiameter,
    char separator, const std::function<std::string(TExtended)> &heightText)
{
    const std::string limit = FormatFixed(PortVelocityLimit, 0, separator) + " m/s";
    std::string text = "The slot's air peaks at " + FormatFixed(speed, 1, separator) +
        " m/s at the amplifier's power";
    // A speed exactly at the limit still counts as quiet.
    if (speed <= PortVelocityLimit)
        return text + ", below the " + limit + " where a port is heard";
    // The quiet area divided by the slot's width, in whole steps: 140 cm² at 28.3 cm wide is 4.947
    // cm, or 49.47 steps, which become 50 and so 5.0 cm.
    const TExtended height =
        std::ceil(PortArea(RoundPortShape(minPortDiameter)) / slot.Width / WidthStepCm) *
        WidthStepCm;
    return text + ": above " + limit + ", the slot will be heard; a slot height of " +
        heightText(height) + " or more keeps it below";
}

} // namespace

TPortShape SlotShapeFor(std::optional<TExtended> width, TExtended height, TExtended netVolume,
    std::optional<TExtended> minPortDiameter)
{
    if (width)
        return SlotPortShape(*width, height);
    // The longer side over the shorter, whichever way the slot stands: 40 × 5 and 5 × 40 both give
    // 8.
    const auto flatness = [height](TExtended w) { return std::max(w / height, height / w); };
    // The fallback by volume: 45 l at 5 cm high needs about 123.03 cm², so 24.606 cm, which ends
    // as 24.7 cm.
    TExtended chosen = SlotAreaPerLitre * netVolume / height;
    if (minPortDiameter) {
        const TExtended quiet = PortArea(RoundPortShape(*minPortDiameter)) / height;
        // A quiet area of 250 cm² at 5 cm high would be 50 cm wide, an aspect of 10, so the width
        // by volume stays.
        if (flatness(quiet) <= MostSlotAspect)
            chosen = quiet;
    }
    return SlotPortShape(std::ceil(chosen / WidthStepCm) * WidthStepCm, height);
}

std::string SlotAirSpeedText(
    const TPortShape &slot, TExtended speed, TExtended minPortDiameter, char separator)
{
    return AirSpeedSentence(slot, speed, minPortDiameter, separator,
        [separator](TExtended height) { return Centimetres(height, separator) + " cm"; });
}

std::string SlotAirSpeedText(
    const TPortShape &slot, TExtended speed, TExtended minPortDiameter, const TUnitChoice &units)
{
    return AirSpeedSentence(
        slot, speed, minPortDiameter, units.Separator, [&units](TExtended height) {
            return CentimetreSizeText(
                { static_cast<double>(height * MillimetresPerCentimetre) }, units);
        });
}

std::string SlotQuietText(const TPortShape &slot, TExtended minPortDiameter, char separator)
{
    const TExtended area = PortArea(RoundPortShape(minPortDiameter));
    // Worked out from the exact area, not from the rounded one shown, so the two are not rounded
    // up twice.
    const TExtended width = std::ceil(area / slot.Height / WidthStepCm) * WidthStepCm;
    return "A slot of " + Centimetres(std::ceil(area / WidthStepCm) * WidthStepCm, separator) +
        " cm² or more keeps its air below " + FormatFixed(PortVelocityLimit, 0, separator) +
        " m/s: " + Centimetres(width, separator) + " cm wide at " +
        Centimetres(slot.Height, separator) + " cm high";
}

std::string SlotCutText(
    const TPortShape &slot, TExtended tuning, TExtended netVolume, char separator)
{
    const std::string size =
        Centimetres(slot.Width, separator) + " × " + Centimetres(slot.Height, separator) + " cm";
    const std::string hertz = FormatFixed(tuning, 1, separator) + " Hz";
    const TPortCut cut = PortToCut(slot, tuning, netVolume);
    // Length is used only when the slot tunes.
    if (!cut.Tunes)
        return "A slot of " + size + " cannot tune as high as " + hertz +
            " in this box: choose a larger slot";
    return "Cut the slot, " + size + " (" + Centimetres(PortArea(slot), separator) + " cm²), to " +
        Centimetres(cut.Length, separator) + " cm for " + hertz;
}
