#pragma once

#include <optional>
#include <string>

class TDesign;
struct TBuildPlan;
struct TResponse;
struct TResponseSettings;

// The longest round port of diameter mm that the plan's box holds, as cut, mm: straight from the
// front to one diameter short of the back, or through a side panel to one diameter short of the
// other side, whichever is longer; or folded once, an L back along the depth and then across the
// width, one diameter kept free at the turn and at the end:
//   max(t_b + d - D, t + w - D, t_b + (d - D) + (w - 2D)).
// A figure that errs short: a builder may find room for more, never for less.
double LongestRoundPort(const TBuildPlan &plan, double diameter);

// Where the quiet round port that the response names is longer than the box the build window
// builds for the design holds even folded, the sentence that says so, with the ways out:
//   "A round port of 14.9 cm keeps the air below 17 m/s at 500 W, but cut for 32.0 Hz it is
//    91.3 cm long, more than this box holds even folded (62.4 cm): build a bigger box, or drive
//    this box with at most 180 W"
// Nothing where it fits, for a slot, or without the figures or a box to hold it.
// settings are ReadResponseSettings(design), which the response was worked out with.
std::optional<std::string> QuietPortBeyondTheBox(
    const TDesign &design, const TResponseSettings &settings, const TResponse &response);
