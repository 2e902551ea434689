#pragma once

#include "response/measured_curve.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A design keeps a copy of its measured cabin, so that it opens where the file has gone; the
// copy holds what the gain from 10 to 200 Hz needs, and no more than this many points.
inline constexpr std::size_t MostCabinPoints = 2000;

// The points of curve that the gain from 10 to 200 Hz depends on: from the last at or below
// 10 Hz to the first at or above 200 Hz, without phase; where they are more than
// MostCabinPoints, evenly thinned, the first and last kept.
TMeasuredCurve CabinCurveToKeep(const TMeasuredCurve &curve);

// "20:6 40:0 80:-3.5": each point's frequency (Hz) and level (dB), each the shortest text that
// reads back to the same double, with a decimal point whatever the locale, parted by spaces.
std::string CabinPointsText(const TMeasuredCurve &curve);

// The points of such a text, when it reads: pairs parted by runs of spaces, finite numbers,
// frequencies above 0 and increasing, at least 2 of them between 10 and 200 Hz, at most
// MostCabinPoints. Nothing when it does not (a hand-edited design).
std::optional<TMeasuredCurve> ParseCabinPoints(std::string_view text);
