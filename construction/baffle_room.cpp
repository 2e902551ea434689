/*
 * Enlarges a box's inside when the holes need more front than it has, and words the outcome.
 * HoldTheHoles asks LayOutBaffle what is needed, raises the free sides that are too small, takes
 * the volume back from another side and lays the holes out again before accepting the result. The
 * two sentence functions change nothing: one describes the growth, the other what is still
 * lacking.
 */
#include "construction/baffle_room.h"

#include "response/response_texts.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

std::string Whole(double millimetres, const TUnitChoice &units)
{
    return LengthText(millimetres, units, 0);
}

} // namespace

TBoxSize HoldTheHoles(
    const TBoxSize &inner, const TOuterLimits &limits, double thickness, const TBaffleHoles &holes)
{
    const TBaffleLayout layout = LayOutBaffle(inner, thickness, holes);
    if (layout.Fits)
        return inner;
    // RoomHeight leaves out the slot and its wall, so their share is added back to compare with
    // the whole inner height.
    const double neededHeight = layout.NeededHeight + (inner.Height - layout.RoomHeight);
    const bool widen = !limits.Width && inner.Width < layout.NeededWidth;
    const bool heighten = !limits.Height && inner.Height < neededHeight;
    if (!widen && !heighten)
        return inner;
    TBoxSize grown = inner;
    if (widen)
        grown.Width = layout.NeededWidth;
    if (heighten)
        grown.Height = neededHeight;
    // The volume before growing is the one to keep: 400 × 300 × 200 mm widened to 480 gets a depth
    // of 24,000,000 / (480 × 300) = 166.7 mm.
    const double volume = inner.Width * inner.Height * inner.Depth;
    // The depth gives way first. When it is fixed, a free side of the front does, provided it was
    // not itself just raised.
    if (!limits.Depth)
        grown.Depth = volume / (grown.Width * grown.Height);
    else if (!limits.Width && !widen)
        grown.Width = volume / (grown.Height * grown.Depth);
    else if (!limits.Height && !heighten)
        grown.Height = volume / (grown.Width * grown.Depth);
    else
        return inner;
    // Shrinking a side of the front can leave the holes without room again; the inside then goes
    // back as it came.
    return LayOutBaffle(grown, thickness, holes).Fits ? grown : inner;
}

std::string GrowthSentence(const TBoxSize &golden, const TBoxSize &inner, const TUnitChoice &units)
{
    const std::array sides { std::pair { "wide", &TBoxSize::Width },
        std::pair { "high", &TBoxSize::Height }, std::pair { "deep", &TBoxSize::Depth } };
    std::string changes;
    for (const auto &[name, side] : sides) {
        // Sides are compared as they would be printed, so a change too small to show in whole
        // millimetres is left out.
        if (FormatFixed(inner.*side, 0, units.Separator) ==
            FormatFixed(golden.*side, 0, units.Separator))
            continue;
        if (!changes.empty())
            changes += " and ";
        changes +=
            Whole(inner.*side, units) + " " + name + " instead of " + Whole(golden.*side, units);
    }
    return changes.empty() ? std::string()
                           : "To hold them the inside is " + changes + ", for the same volume";
}

std::string ShortfallText(const TBaffleLayout &baffle, const TUnitChoice &units)
{
    std::string text;
    // Rounding up makes a shortfall of 0.2 mm read as 1 mm, not 0. An exact fit adds no text.
    if (baffle.NeededWidth > baffle.RoomWidth)
        text = Whole(std::ceil(baffle.NeededWidth - baffle.RoomWidth), units) + " too narrow";
    if (baffle.NeededHeight > baffle.RoomHeight)
        text += (text.empty() ? "" : " and ") +
            Whole(std::ceil(baffle.NeededHeight - baffle.RoomHeight), units) + " too low";
    return text;
}
