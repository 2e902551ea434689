#pragma once

#include "construction/baffle_layout.h"
#include "construction/box_size.h"
#include "response/unit_texts.h"

#include <string>

// The inside made to hold the baffle's holes with their margins, for the same volume: a free
// width or height too small for them is raised to what they need, and the depth, else the other
// free side of the front, gives the volume back. The inside as it was when it holds them
// already, or when the fixed dimensions leave nothing to give (the baffle's check then says
// by how much they do not fit).
TBoxSize HoldTheHoles(
    const TBoxSize &inner, const TOuterLimits &limits, double thickness, const TBaffleHoles &holes);

// "To hold them the inside is 466 mm (18 3/8") wide instead of 400 mm (15 3/4") and ..., for
// the same volume"; the sides that changed between golden and inner, to the millimetre.
std::string GrowthSentence(const TBoxSize &golden, const TBoxSize &inner, const TUnitChoice &units);

// "38 mm (1 1/2") too narrow and 12 mm (1/2") too low", rounded up; empty when the holes fit.
std::string ShortfallText(const TBaffleLayout &baffle, const TUnitChoice &units);
