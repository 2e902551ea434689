#pragma once

#include "response/unit_texts.h"

#include <string>
#include <vector>

struct TBuildPlan;

// One hole to cut in a front panel, mm, its centre measured from that panel's own left and
// bottom edges as it lies on the bench, outside face up.
struct TBaffleHole {
    std::string Name; // "Driver 1", "Port", "Driver 1, second baffle"
    double Diameter = 0;
    double FromLeft = 0;
    double FromBottom = 0;
};

// Where the front baffle's bottom left corner lies, mm from the front's bottom left outer
// corner: it sits between the sides, on a slot's wall when there is one.
struct TPanelCorner {
    double Left = 0;
    double Bottom = 0;
};
TPanelCorner FrontBaffleCorner(const TBuildPlan &plan);

// The drivers' cut-outs and the round port on the baffle, in the front baffle alone. Empty
// without a box.
std::vector<TBaffleHole> FrontBaffleHoles(const TBuildPlan &plan);

// FrontBaffleHoles, then the same holes in the second baffle, which covers the whole front.
// Empty without a box.
std::vector<TBaffleHole> BaffleHoles(const TBuildPlan &plan);

// "Driver 1: 282.0 mm (11 1/8") hole, centre 256.7 mm (10 1/8") from the panel's left edge and
// 158.7 mm (6 1/4") from its bottom edge", one decimal, in the units' order.
std::string BaffleHoleSentence(const TBaffleHole &hole, const TUnitChoice &units);
