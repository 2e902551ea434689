/*
 * Estimates how fast the air moves in a slot and says whether it will be heard, with a height that
 * would cure it.
 */
#include "construction/slot_air_speed.h"

#include "response/response_texts.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double MillimetresPerCentimetre = 10;

} // namespace

std::string SlotAirSpeedText(const TSlotPort &slot, const TPowerFigures &figures, char separator)
{
    // No text without a diameter or a slot area to divide by; the negated tests also turn away a
    // NaN.
    if (!figures.MinPortDiameter || !(slot.Width > 0) || !(slot.Height > 0))
        return std::string();
    const double limit = static_cast<double>(PortVelocityLimit);
    const double diameter = *figures.MinPortDiameter * MillimetresPerCentimetre;
    const double neededArea = std::numbers::pi * diameter * diameter / 4; // mm²
    // Speed falls as area grows: twice the needed area gives half the limit.
    const double speed = limit * neededArea / (slot.Width * slot.Height);
    const std::string limitText = FormatFixed(limit, 0, separator) + " m/s";
    std::string text = "The slot's air peaks at " + FormatFixed(speed, 1, separator) +
        " m/s at the amplifier's power";
    if (speed <= limit)
        return text + ", below the " + limitText + " where a port is heard";
    // In cm, rounded up to the millimetre the sentence shows.
    const double height = std::ceil(neededArea / slot.Width) / MillimetresPerCentimetre;
    // Rounding down could exceed the limit: 4,418 mm² over 300 mm is 14.7, shown as 1.5 cm.
    return text + ": above " + limitText + ", the slot will be heard; a slot height of " +
        FormatFixed(height, 1, separator) + " cm or more keeps it below";
}
