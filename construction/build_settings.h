#pragma once

#include "construction/build_plan.h"
#include "design/port_type.h"

#include <string_view>

class TDesignExtras;

// The texts the build window keeps with the design for its two-way choices.
inline constexpr std::string_view DoubleBaffleOn = "on";
inline constexpr std::string_view MetricFirstUnits = "Metric first";
inline constexpr std::string_view ImperialFirstUnits = "Imperial first";

// The build window's choices as the design keeps them: lengths as typed, a double baffle only
// when "on", a slot only for "Slot"; any other text keeps the default (single baffle, round
// port), as an empty one does.
TBuildTexts BuildTextsFromExtras(const TDesignExtras &extras);

// Which system the window shows first: the design's choice, or the desktop's when it has none
// or another text.
bool ImperialComesFirst(const TDesignExtras &extras, bool desktopIsImperial);
