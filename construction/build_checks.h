#pragma once

#include "construction/build_plan.h"

// The checks of a worked-out plan, in plain words, with the sheet's separator; each says what
// to change when it fails. Figures in mm.
TCheck BaffleCheck(const TBuildPlan &plan, char separator);
TCheck MountingDepthCheck(const TBuildPlan &plan, char separator);
// A round port of length L needs L less the baffle plus one diameter of free air behind it:
// through the baffle within the inner depth, else through a side panel within the inner width.
TCheck RoundPortCheck(const TBuildPlan &plan, char separator);
TCheck SlotPortCheck(const TBuildPlan &plan, char separator);

// mm from the drivers' mounting face to the back panel, less any rising slot wall: the room
// for the mounting depth, which also needs BaffleMargin behind the magnet for its vent.
double MountingRoom(const TBuildPlan &plan);

// Round port: how far its tube reaches into the box, and the free air it needs behind it.
double RoundPortNeed(const TBuildPlan &plan, double wall);
