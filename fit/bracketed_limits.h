#pragma once

#include "response/driver_system.h"
#include "sheet/extended.h"

#include <algorithm>
#include <cmath>

// The highest of value(f) between low and high Hz by golden sections on the log scale, the
// curve having one peak there; the ends count.
template<typename TValue>
TExtended HighestBetween(const TValue &value, TExtended low, TExtended high)
{
    constexpr int Sections = 16; // narrow the span to a two-thousandth of itself
    const TExtended goldenRatio = (std::sqrt(5.0L) - 1) / 2;
    TExtended best = std::max(value(low), value(high));
    TExtended a = std::log(low);
    TExtended b = std::log(high);
    TExtended left = b - goldenRatio * (b - a);
    TExtended right = a + goldenRatio * (b - a);
    TExtended atLeft = value(std::exp(left));
    TExtended atRight = value(std::exp(right));
    for (int i = 0; i < Sections; ++i) {
        best = std::max({ best, atLeft, atRight });
        if (atLeft > atRight) {
            b = right;
            right = left;
            atRight = atLeft;
            left = b - goldenRatio * (b - a);
            atLeft = value(std::exp(left));
        } else {
            a = left;
            left = right;
            atLeft = atRight;
            right = a + goldenRatio * (b - a);
            atRight = value(std::exp(right));
        }
    }
    return std::max({ best, atLeft, atRight });
}

// The highest of value(f) over [low, high] Hz: sampled at stepsPerOctave, the highest sample
// narrowed down between its neighbours. The curves searched are smooth, their peaks an octave
// or more wide.
template<typename TValue>
TExtended HighestAlong(const TValue &value, TExtended low, TExtended high, TExtended stepsPerOctave)
{
    const TExtended step = std::exp2(1 / stepsPerOctave);
    TExtended best = value(low);
    TExtended bestF = low;
    for (TExtended f = low * step; f <= high; f *= step)
        if (const TExtended at = value(f); at > best) {
            best = at;
            bestF = f;
        }
    return std::max(
        best, HighestBetween(value, std::max(bestF / step, low), std::min(bestF * step, high)));
}

// What the limits of one box need of its circuit at 1 W, looked for only where they can lie, so
// that a search can afford them for thousands of boxes. The power report finds the same on its
// own finer grid; a box chosen with these is checked with it.
// The highest port flow, m³/s RMS: near the tuning, within an octave of it.
TExtended PeakPortFlow(const TDriverSystemModel &perWatt, TExtended tuning);
// The lowest corner of a subsonic filter of order that keeps the cone within xmax (mm at 1 W)
// from LimitSearchLowHz up, its excursion there bounded by the static one below: 0 where the
// cone needs none, +infinity where no corner up to ResponseHighHz does. perWatt has no filter.
TExtended SubsonicCornerFor(const TDriverSystemModel &perWatt, TExtended xmax, int order);
