/*
 * Works out the room each driver's magnet needs behind the baffle and tests the plan's port
 * against it. MagnetSpaces turns the baffle's cut-outs into a list of spaces, from which both
 * PlaceSidePort and MagnetSpaceCheck start. PlaceSidePort tries a few set positions on the side
 * panel; MagnetSpaceCheck words the verdict for a slot, a side port or a baffle port, reading a
 * side port's place from the plan instead of working it out again.
 */
#include "construction/magnet_space.h"

#include "response/unit_texts.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding of the layout's sums: a hole laid out exactly at the clearance is clear.
constexpr double Tolerance = 1e-9;

struct TRange {
    double Low = 0;
    double High = 0;
};

// Ranges that only touch do not overlap: 0 to 100 and 100 to 150 are clear of each other.
bool Overlap(TRange a, TRange b)
{
    return a.Low < b.High - Tolerance && b.Low < a.High - Tolerance;
}

TRange Around(double centre, double diameter)
{
    return { centre - diameter / 2, centre + diameter / 2 };
}

// The side port's tube, from the panel's outer face, and a diameter of free air before its end.
bool SidePortClear(
    const TBuildPlan &plan, const std::vector<TMagnetSpace> &spaces, const TCircle &port)
{
    // Measured across the box from the left: an outer width of 600, a tube of 300 and a diameter
    // of 100 give 200 to 600.
    const TRange across { plan.Outer.Width - plan.RoundPortLength - port.Diameter,
        plan.Outer.Width };
    // The port meets a space only when they overlap along all three axes. port.X is a depth from
    // the front, so it is held against space.Depth, not space.X.
    for (const TMagnetSpace &space : spaces)
        if (Overlap(across, Around(space.X, 2 * space.Radius)) &&
            Overlap(Around(port.Y, port.Diameter), Around(space.Y, 2 * space.Radius)) &&
            Overlap(Around(port.X, port.Diameter), { 0, space.Depth }))
            return false;
    return true;
}

std::string Length(double value, const TUnitChoice &units)
{
    return LengthText(value, units, 0);
}

std::string Clearance(const TUnitChoice &units)
{
    return Length(MagnetClearance, units) +
        " clear of the space the magnets take behind the frames";
}

} // namespace

std::vector<TMagnetSpace> MagnetSpaces(const TBuildPlan &plan)
{
    std::vector<TMagnetSpace> spaces;
    // A cut-out larger than the frame sets the radius instead, so the space is never narrower than
    // the hole.
    for (const TCircle &cutout : plan.Baffle.Cutouts)
        spaces.push_back({ cutout.X, cutout.Y,
            std::max(plan.Driver.Frame, cutout.Diameter) / 2 + MagnetClearance,
            plan.Driver.MountingDepth + MagnetClearance });
    return spaces;
}

std::optional<TCircle> PlaceSidePort(const TBuildPlan &plan)
{
    const std::vector<TMagnetSpace> spaces = MagnetSpaces(plan);
    const double diameter = plan.RoundPortDiameter;
    const double front = BaffleThickness(plan.Walls);
    const double back = front + plan.Inner.Depth;
    const double bottom = plan.Walls.Thickness;
    const double top = bottom + plan.Inner.Height;
    // Negated comparisons, so that a dimension that is not a number also ends here.
    if (spaces.empty() || !(plan.Inner.Depth >= diameter) || !(plan.Inner.Height >= diameter))
        return std::nullopt;
    // These start at the inside faces and move to the deepest, highest and lowest edges of the
    // spaces, leaving the strips free of every driver.
    double behind = front;
    double above = bottom;
    double below = top;
    for (const TMagnetSpace &space : spaces) {
        behind = std::max(behind, space.Depth);
        above = std::max(above, space.Y + space.Radius);
        below = std::min(below, space.Y - space.Radius);
    }
    const double middleDepth = (front + back) / 2;
    const double middleHeight = (bottom + top) / 2;
    std::vector<TCircle> places { { middleDepth, middleHeight, diameter } };
    // With the back at 418 and the deepest space ending at 180, 238 is left, so a port of 100 goes
    // in at depth 299.
    if (back - behind >= diameter)
        places.push_back({ (behind + back) / 2, middleHeight, diameter });
    if (top - above >= diameter)
        places.push_back({ middleDepth, (above + top) / 2, diameter });
    if (below - bottom >= diameter)
        places.push_back({ middleDepth, (bottom + below) / 2, diameter });
    // The order of the places is the order of preference, as the first clear one is taken.
    for (const TCircle &place : places)
        if (SidePortClear(plan, spaces, place))
            return place;
    return std::nullopt;
}

TCheck MagnetSpaceCheck(const TBuildPlan &plan, const TUnitChoice &units)
{
    const std::vector<TMagnetSpace> spaces = MagnetSpaces(plan);
    if (plan.Slot) {
        // Bottom panel, gap and wall panel: 18 + 50 + 18 = 86 above the box's underside.
        const double wallTop = 2 * plan.Walls.Thickness + plan.Slot->Height;
        double lowest = plan.Outer.Height;
        for (const TMagnetSpace &space : spaces)
            lowest = std::min(lowest, space.Y - space.Radius);
        if (lowest >= wallTop - Tolerance)
            return { true, "The slot's wall stays " + Clearance(units) };
        // The overlap is rounded up, so a fraction of a millimetre does not read as 0.
        return { false,
            "The slot's wall runs " + Length(std::ceil(wallTop - lowest), units) +
                " into the space the magnets take behind the frames, with " +
                Length(MagnetClearance, units) +
                " kept around it. Fix a larger outer height or choose a smaller slot height" };
    }
    if (!(plan.RoundPortDiameter > 0))
        return {};
    if (plan.RoundPortPlace == TRoundPortPlace::SidePanel) {
        if (plan.SidePort)
            return { true,
                "Through the right side panel the port's centre goes " +
                    Length(plan.SidePort->X, units) + " behind the front and " +
                    Length(plan.SidePort->Y, units) + " up from the bottom, " + Clearance(units) };
        return { false,
            "Through a side panel the port would pass through the space the magnets take behind "
            "the frames wherever it went. Fix a larger outer depth for a port through the "
            "baffle, or use a slot port" };
    }
    if (!plan.Baffle.RoundPort)
        return {};
    const TCircle &port = *plan.Baffle.RoundPort;
    // Compared as circles seen from the front, whatever the depths: a space of radius 150 and a
    // port of 100 need centres 200 apart.
    for (const TMagnetSpace &space : spaces)
        if (std::hypot(port.X - space.X, port.Y - space.Y) <
            space.Radius + port.Diameter / 2 - Tolerance)
            return { false,
                "The port on the baffle comes into the space the magnets take behind the frames, "
                "with " +
                    Length(MagnetClearance, units) +
                    " kept around it. Fix a larger outer width or height, or use a slot port" };
    return { true, "The port on the baffle stays " + Clearance(units) };
}
