#pragma once

#include "construction/build_plan.h"
#include "response/unit_texts.h"

// The checks of a worked-out plan, in plain words, each length in both systems as units asks;
// each says what to change when it fails.
TCheck BaffleCheck(const TBuildPlan &plan, const TUnitChoice &units);
TCheck MountingDepthCheck(const TBuildPlan &plan, const TUnitChoice &units);
// A round port of length L needs L less the baffle plus one diameter of free air behind it:
// through the baffle within the inner depth, else through a side panel within the inner width.
TCheck RoundPortCheck(const TBuildPlan &plan, const TUnitChoice &units);
TCheck SlotPortCheck(const TBuildPlan &plan, const TUnitChoice &units);

// mm from the drivers' mounting face to the back panel, less any rising slot wall: the room
// for the mounting depth, which also needs BaffleMargin behind the magnet for its vent.
double MountingRoom(const TBuildPlan &plan);

// Round port of length and diameter (mm) through a wall that thick: how far its tube reaches
// into the box, and the free air it needs behind it.
double RoundPortNeed(double length, double diameter, double wall);
// Where such a port goes in a box of these walls and inside: through the baffle where the inner
// depth holds its need, else through a side panel where the inner width does, else nowhere.
TRoundPortPlace PlaceRoundPort(
    const TWalls &walls, const TBoxSize &inner, double length, double diameter);
