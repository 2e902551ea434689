/*
 * Restates the plan's baffle layout, whose circles are measured from the front's outer corner, as
 * holes measured from the edges of the panel being cut. The front baffle's list comes first, and
 * the second baffle's is appended from the same circles with another corner, which keeps the two
 * sets in line once the panels are joined. A plan with a Problem gives empty lists.
 */
#include "construction/baffle_holes.h"

#include "construction/build_plan.h"

namespace {

// The baffle's holes measured from a panel's corner, each name ending in suffix.
void AddHoles(std::vector<TBaffleHole> &holes, const TBaffleLayout &baffle,
    const std::string &suffix, const TPanelCorner &corner)
{
    // Numbers start at 1 and follow the layout's order, which runs from left to right.
    int number = 0;
    for (const TCircle &cutout : baffle.Cutouts)
        holes.push_back({ "Driver " + std::to_string(++number) + suffix, cutout.Diameter,
            cutout.X - corner.Left, cutout.Y - corner.Bottom });
    if (const std::optional<TCircle> &port = baffle.RoundPort)
        holes.push_back(
            { "Port" + suffix, port->Diameter, port->X - corner.Left, port->Y - corner.Bottom });
}

} // namespace

TPanelCorner FrontBaffleCorner(const TBuildPlan &plan)
{
    const double t = plan.Walls.Thickness;
    return { t, t + (plan.Slot ? plan.Slot->Height : 0) };
}

std::vector<TBaffleHole> FrontBaffleHoles(const TBuildPlan &plan)
{
    std::vector<TBaffleHole> holes;
    if (plan.Problem.empty())
        AddHoles(holes, plan.Baffle, "", FrontBaffleCorner(plan));
    return holes;
}

std::vector<TBaffleHole> BaffleHoles(const TBuildPlan &plan)
{
    std::vector<TBaffleHole> holes = FrontBaffleHoles(plan);
    // The second baffle covers the whole front, so its corner is the layout's own origin, 0 and 0,
    // and the coordinates pass through unchanged.
    if (plan.Problem.empty() && plan.Walls.DoubleBaffle)
        AddHoles(holes, plan.Baffle, ", second baffle", {});
    return holes;
}

std::string BaffleHoleSentence(const TBaffleHole &hole, const TUnitChoice &units)
{
    return hole.Name + ": " + LengthText(hole.Diameter, units) + " hole, centre " +
        LengthText(hole.FromLeft, units) + " from the panel's left edge and " +
        LengthText(hole.FromBottom, units) + " from its bottom edge";
}
