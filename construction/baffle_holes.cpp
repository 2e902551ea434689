#include "construction/baffle_holes.h"

#include "construction/build_plan.h"

std::vector<TBaffleHole> BaffleHoles(const TBuildPlan &plan)
{
    std::vector<TBaffleHole> holes;
    if (!plan.Problem.empty())
        return holes;
    const double t = plan.Walls.Thickness;
    const double frontBottom = t + (plan.Slot ? plan.Slot->Height : 0);
    const auto add = [&](const std::string &suffix, double left, double bottom) {
        int number = 0;
        for (const TCircle &cutout : plan.Baffle.Cutouts)
            holes.push_back({ "Driver " + std::to_string(++number) + suffix, cutout.Diameter,
                cutout.X - left, cutout.Y - bottom });
        if (const std::optional<TCircle> &port = plan.Baffle.RoundPort)
            holes.push_back({ "Port" + suffix, port->Diameter, port->X - left, port->Y - bottom });
    };
    add("", t, frontBottom);
    if (plan.Walls.DoubleBaffle)
        add(", second baffle", 0, 0);
    return holes;
}

std::string BaffleHoleSentence(const TBaffleHole &hole, const TUnitChoice &units)
{
    return hole.Name + ": " + LengthText(hole.Diameter, units) + " hole, centre " +
        LengthText(hole.FromLeft, units) + " from the panel's left edge and " +
        LengthText(hole.FromBottom, units) + " from its bottom edge";
}
