#include "construction/slot_port.h"

#include "response/port_to_cut.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double MillimetresPerCentimetre = 10;
constexpr double CubicMillimetresPerLitre = 1e6;

} // namespace

TSlotPort SlotPortFor(const TBoxSize &inner, double width, double gap, double thickness,
    double baffle, double tuning, double netVolume)
{
    TSlotPort slot;
    slot.Width = width;
    slot.Height = gap;
    slot.WholeWidth = std::fabs(width - inner.Width) <= WholeWidthTolerance;
    slot.FitsAcross = slot.WholeWidth || width + thickness <= inner.Width;
    slot.WallWidth = slot.WholeWidth ? width : width + thickness;
    slot.EquivalentDiameter = 2 * std::sqrt(slot.Width * slot.Height / std::numbers::pi);
    const TPortCut cut = PortToCut(SlotPortShape(slot.Width / MillimetresPerCentimetre,
                                       slot.Height / MillimetresPerCentimetre),
        tuning, netVolume);
    // The port check's formula works in cm; its figures need no more than a double here.
    slot.Length = MillimetresPerCentimetre * static_cast<double>(cut.Length);
    slot.Tuning = static_cast<double>(cut.Tuning);
    slot.InsideLength = slot.Length - baffle;
    slot.Tunes = cut.Tunes && slot.InsideLength > 0;
    if (!slot.Tunes)
        return slot;
    slot.AirLitres = slot.Width * gap * slot.InsideLength / CubicMillimetresPerLitre;
    slot.Folded = slot.InsideLength + gap > inner.Depth;
    bool roomy = false;
    if (!slot.Folded) {
        slot.WallLength = slot.InsideLength;
        // The slot and its wall, and one gap of air above for the front to open into.
        roomy = gap + thickness + gap <= inner.Height;
    } else {
        // On the centreline: along the bottom to the middle of the turn, then up to the rising
        // wall's top, so the top stands InsideLength - depth + gap above the inner bottom.
        slot.WallLength = inner.Depth - gap;
        slot.RisingWallHeight = std::fmax(0, slot.InsideLength - inner.Depth - thickness);
        const double top = slot.InsideLength - inner.Depth + gap;
        // A rising wall of some size, with one gap of air above its top.
        roomy =
            slot.WallLength > thickness && slot.RisingWallHeight > 0 && top + gap <= inner.Height;
    }
    slot.Fits = slot.FitsAcross && roomy;
    if (!slot.WholeWidth) {
        // The side wall runs to the back when folded, so the turn is closed; the rising side
        // wall stands on it, up to the rising wall's top.
        slot.SideWallLength = slot.Folded ? inner.Depth : slot.WallLength;
        slot.RisingSideWallHeight = slot.Folded ? thickness + slot.RisingWallHeight : 0;
    }
    slot.WallLitres = (slot.WallWidth * thickness * (slot.WallLength + slot.RisingWallHeight) +
                          thickness * gap * (slot.SideWallLength + slot.RisingSideWallHeight)) /
        CubicMillimetresPerLitre;
    return slot;
}
