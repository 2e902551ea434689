/*
 * Judges a worked-out plan on its baffle holes, magnet depth and port, and words each verdict with
 * the lengths behind it. The checks read the plan without changing it, so the walls, inside,
 * layout and port sizes must be settled first. PlaceRoundPort picks the port's place with
 * RoundPortNeed, and RoundPortCheck explains that stored place using the same function, which
 * keeps the decision and its wording in step.
 */
#include "construction/build_checks.h"

#include "construction/baffle_room.h"
#include "response/unit_texts.h"

namespace {

std::string Length(double value, const TUnitChoice &units)
{
    return LengthText(value, units, 0);
}

std::string Area(double width, double height, const TUnitChoice &units)
{
    return SizeText({ width, height }, units, 0);
}

double Baffle(const TBuildPlan &plan)
{
    return BaffleThickness(plan.Walls);
}

} // namespace

double MountingRoom(const TBuildPlan &plan)
{
    // Depth is counted from the front's outer face, so the baffle's own thickness is part of the
    // room. A 36 mm double baffle, 300 mm of inner depth and a 50 mm slot whose 18 mm wall rises
    // up the back leave 336 - 68 = 268 mm.
    double room = Baffle(plan) + plan.Inner.Depth;
    if (plan.Slot && plan.Slot->RisingWallHeight > 0)
        room -= plan.Slot->Height + plan.Walls.Thickness;
    return room;
}

double RoundPortNeed(double length, double diameter, double wall)
{
    // The part of the tube inside the wall takes no room in the box, and one diameter stays open
    // behind its end: 250 mm long and 100 mm across through an 18 mm wall needs 332 mm.
    return length - wall + diameter;
}

TRoundPortPlace PlaceRoundPort(
    const TWalls &walls, const TBoxSize &inner, double length, double diameter)
{
    // The baffle is tried first, with both its layers when it is double, while a side panel counts
    // one thickness. A port needing 332 mm in a box 320 deep and 400 wide inside goes to the side
    // panel. A need equal to the room still fits.
    if (RoundPortNeed(length, diameter, BaffleThickness(walls)) <= inner.Depth)
        return TRoundPortPlace::Baffle;
    if (RoundPortNeed(length, diameter, walls.Thickness) <= inner.Width)
        return TRoundPortPlace::SidePanel;
    return TRoundPortPlace::Nowhere;
}

TCheck BaffleCheck(const TBuildPlan &plan, const TUnitChoice &units)
{
    const TBaffleLayout &baffle = plan.Baffle;
    // A port that fits nowhere is laid out on the baffle too, as an elbow would start there.
    const bool withPort = baffle.RoundPort.has_value();
    // Chooses between singular and plural wording throughout; one driver with a port on the baffle
    // is already plural.
    const bool several = plan.Drivers > 1 || withPort;
    std::string what = several ? "The cut-outs" : "The cut-out";
    if (withPort)
        what += " and the port";
    const std::string need = (several ? "need " : "needs ") +
        Area(baffle.NeededWidth, baffle.NeededHeight, units) + " with " +
        Length(BaffleMargin, units) + " around " + (several ? "them" : "it") + "; the baffle has " +
        Area(baffle.RoomWidth, baffle.RoomHeight, units) + " inside";
    const std::string subject = several ? "they " : "it ";
    if (baffle.Fits) {
        // GoldenInner holds the inside before its front was changed to take the holes. The growth
        // text can still be empty when no side differs by a printed millimetre.
        const std::string growth =
            plan.GoldenInner ? GrowthSentence(*plan.GoldenInner, plan.Inner, units) : "";
        return { true,
            what + (several ? " fit" : " fits") + " the baffle: " + subject + need +
                (growth.empty() ? "" : ". " + growth) };
    }
    // Fits is false when the width or the height falls short, so ShortfallText has at least one of
    // them to name here.
    return { false,
        what + (several ? " do" : " does") + " not fit the baffle: " + subject + need + ", " +
            ShortfallText(baffle, units) +
            ". Fix a larger outer width or height, or use a smaller driver" };
}

TCheck MountingDepthCheck(const TBuildPlan &plan, const TUnitChoice &units)
{
    const double room = MountingRoom(plan);
    const std::string depth =
        "The drivers' " + Length(plan.Driver.MountingDepth, units) + " mounting depth";
    // The margin decides the verdict but is not taken off the figure shown: with 268 mm of room, a
    // 150 mm depth reports 118 mm free, and depths up to 258 mm pass.
    if (plan.Driver.MountingDepth + BaffleMargin <= room)
        return { true,
            depth + " fits: " + Length(room - plan.Driver.MountingDepth, units) +
                " stay free behind the magnet" };
    return { false,
        depth + " does not fit: the box has " + Length(room, units) +
            " behind the mounting face and the magnet needs " + Length(BaffleMargin, units) +
            " free behind it. Fix a larger outer depth" };
}

TCheck RoundPortCheck(const TBuildPlan &plan, const TUnitChoice &units)
{
    const std::string port = "The port, " + LengthText(plan.RoundPortDiameter, units) +
        " across and " + LengthText(plan.RoundPortLength, units) + " long,";
    // Both needs are worked out before the place is looked at, because the side panel's text
    // quotes the two: why the baffle was passed over, and what the side takes.
    const double throughBaffle =
        RoundPortNeed(plan.RoundPortLength, plan.RoundPortDiameter, Baffle(plan));
    const double throughSide =
        RoundPortNeed(plan.RoundPortLength, plan.RoundPortDiameter, plan.Walls.Thickness);
    const std::string baffleNeed = "needs " + Length(throughBaffle, units) +
        " behind the baffle with one diameter free behind its end";
    switch (plan.RoundPortPlace) {
    case TRoundPortPlace::Baffle:
        return { true,
            port + " fits through the baffle: it " + baffleNeed + "; the box is " +
                Length(plan.Inner.Depth, units) + " deep inside" };
    case TRoundPortPlace::SidePanel:
        return { true,
            port + " is too long for the depth (it " + baffleNeed + ", the box is " +
                Length(plan.Inner.Depth, units) +
                " deep inside): put it through a side panel, where it needs " +
                Length(throughSide, units) + " of the " + Length(plan.Inner.Width, units) +
                " inner width" };
    case TRoundPortPlace::Nowhere:
        // Leaves the switch for the failing answer below, which also serves as the function's
        // final return.
        break;
    }
    return { false,
        port + " does not fit: it " + baffleNeed + ", and the box is " +
            Length(plan.Inner.Depth, units) + " deep and " + Length(plan.Inner.Width, units) +
            " wide inside. Use a slot port or a port with an elbow" };
}

TCheck SlotPortCheck(const TBuildPlan &plan, const TUnitChoice &units)
{
    // plan.Slot must be set, as it is read without a test. Both answers pass because planning ends
    // with a Problem when the slot does not fit, before this check is reached.
    const TSlotPort &slot = *plan.Slot;
    const std::string what = "The slot, " + Area(slot.Width, slot.Height, units) + " and " +
        Length(slot.Length, units) + " long (an estimate: trim it to the measured tuning),";
    if (!slot.Folded)
        return { true,
            what + " fits straight along the bottom with " +
                Length(plan.Inner.Depth - slot.InsideLength, units) + " free behind it" };
    return { true,
        what + " fits folded once: its wall runs " + Length(slot.WallLength, units) +
            " along the bottom and " + Length(slot.RisingWallHeight, units) + " up the back" };
}
