#pragma once

#include "construction/build_plan.h"
#include "response/unit_texts.h"

#include <optional>
#include <vector>

// The space behind one driver that its magnet and basket may take, with MagnetClearance all
// round: the frame's footprint widened by it, from the front's outer face to the mounting depth
// and the clearance behind. x and y as the baffle's holes (from the front's bottom left outer
// corner), Depth from the front's outer face; mm.
struct TMagnetSpace {
    double X = 0;
    double Y = 0;
    double Radius = 0; // F/2 + clearance
    double Depth = 0; // mounting depth + clearance
};

std::vector<TMagnetSpace> MagnetSpaces(const TBuildPlan &plan);

// Where a round port through the right side panel goes: its centre's X from the front's outer
// face and Y from the bottom, its tube and the free air of one diameter before its end clear of
// every magnet space, the space taken as the box around it. In the middle of the side when the tube
// does not reach the drivers, else behind the magnets, else above or below them; nothing when
// no place is clear. Needs the plan's inside, baffle layout, round port and mounting depth.
std::optional<TCircle> PlaceSidePort(const TBuildPlan &plan);

// Whether the plan's port keeps out of the magnets' spaces, and where it can go when not;
// empty text when the plan has no port to check.
TCheck MagnetSpaceCheck(const TBuildPlan &plan, const TUnitChoice &units);
