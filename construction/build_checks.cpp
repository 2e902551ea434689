#include "construction/build_checks.h"

#include "construction/baffle_room.h"
#include "construction/unit_texts.h"
#include "response/response_texts.h"

namespace {

std::string Mm(double value, char separator)
{
    return FormatFixed(value, 0, separator) + " mm";
}

std::string Area(double width, double height, char separator)
{
    return FormatFixed(width, 0, separator) + " × " + FormatFixed(height, 0, separator) + " mm";
}

double Baffle(const TBuildPlan &plan)
{
    return plan.Walls.Thickness * (plan.Walls.DoubleBaffle ? 2 : 1);
}

} // namespace

double MountingRoom(const TBuildPlan &plan)
{
    double room = Baffle(plan) + plan.Inner.Depth;
    if (plan.Slot && plan.Slot->RisingWallHeight > 0)
        room -= plan.Slot->Height + plan.Walls.Thickness;
    return room;
}

double RoundPortNeed(const TBuildPlan &plan, double wall)
{
    return plan.RoundPortLength - wall + plan.RoundPortDiameter;
}

TCheck BaffleCheck(const TBuildPlan &plan, char separator)
{
    const TBaffleLayout &baffle = plan.Baffle;
    // A port that fits nowhere is laid out on the baffle too, as an elbow would start there.
    const bool withPort = baffle.RoundPort.has_value();
    const bool several = plan.Drivers > 1 || withPort;
    std::string what = several ? "The cut-outs" : "The cut-out";
    if (withPort)
        what += " and the port";
    const std::string need = (several ? "need " : "needs ") +
        Area(baffle.NeededWidth, baffle.NeededHeight, separator) + " with " +
        Mm(BaffleMargin, separator) + " around " + (several ? "them" : "it") + "; the baffle has " +
        Area(baffle.RoomWidth, baffle.RoomHeight, separator) + " inside";
    const std::string subject = several ? "they " : "it ";
    if (baffle.Fits) {
        const std::string growth =
            plan.GoldenInner ? GrowthSentence(*plan.GoldenInner, plan.Inner, separator) : "";
        return { true,
            what + (several ? " fit" : " fits") + " the baffle: " + subject + need +
                (growth.empty() ? "" : ". " + growth) };
    }
    return { false,
        what + (several ? " do" : " does") + " not fit the baffle: " + subject + need + ", " +
            ShortfallText(baffle, separator) +
            ". Fix a larger outer width or height, or use a smaller driver" };
}

TCheck MountingDepthCheck(const TBuildPlan &plan, char separator)
{
    const double room = MountingRoom(plan);
    const std::string depth =
        "The drivers' " + Mm(plan.MountingDepth, separator) + " mounting depth";
    if (plan.MountingDepth + BaffleMargin <= room)
        return { true,
            depth + " fits: " + Mm(room - plan.MountingDepth, separator) +
                " stay free behind the magnet" };
    return { false,
        depth + " does not fit: the box has " + Mm(room, separator) +
            " behind the mounting face and the magnet needs " + Mm(BaffleMargin, separator) +
            " free behind it. Fix a larger outer depth" };
}

TCheck RoundPortCheck(const TBuildPlan &plan, char separator)
{
    const std::string port = "The port, " + LengthText(plan.RoundPortDiameter, false, separator) +
        " across and " + LengthText(plan.RoundPortLength, false, separator) + " long,";
    const double throughBaffle = RoundPortNeed(plan, Baffle(plan));
    const double throughSide = RoundPortNeed(plan, plan.Walls.Thickness);
    const std::string baffleNeed = "needs " + Mm(throughBaffle, separator) +
        " behind the baffle with one diameter free behind its end";
    switch (plan.RoundPortPlace) {
    case TRoundPortPlace::Baffle:
        return { true,
            port + " fits through the baffle: it " + baffleNeed + "; the box is " +
                Mm(plan.Inner.Depth, separator) + " deep inside" };
    case TRoundPortPlace::SidePanel:
        return { true,
            port + " is too long for the depth (it " + baffleNeed + ", the box is " +
                Mm(plan.Inner.Depth, separator) +
                " deep inside): put it through a side panel, where it needs " +
                Mm(throughSide, separator) + " of the " + Mm(plan.Inner.Width, separator) +
                " inner width" };
    case TRoundPortPlace::Nowhere:
        break;
    }
    return { false,
        port + " does not fit: it " + baffleNeed + ", and the box is " +
            Mm(plan.Inner.Depth, separator) + " deep and " + Mm(plan.Inner.Width, separator) +
            " wide inside. Use a slot port or a port with an elbow" };
}

TCheck SlotPortCheck(const TBuildPlan &plan, char separator)
{
    const TSlotPort &slot = *plan.Slot;
    const std::string what = "The slot, " + Area(slot.Width, slot.Height, separator) + " and " +
        Mm(slot.Length, separator) + " long (an estimate: trim it to the measured tuning),";
    if (!slot.Folded)
        return { true,
            what + " fits straight along the bottom with " +
                Mm(plan.Inner.Depth - slot.InsideLength, separator) + " free behind it" };
    return { true,
        what + " fits folded once: its wall runs " + Mm(slot.WallLength, separator) +
            " along the bottom and " + Mm(slot.RisingWallHeight, separator) + " up the back" };
}
