#pragma once

#include "sheet/extended.h"

#include <algorithm>
#include <cmath>
#include <functional>

enum class TF3Kind {
    Found, // Frequency holds the -3 dB point
    BelowRange, // the curve never falls 3 dB below its passband within the range
    AboveRange // the curve is already more than 3 dB down at the top of the range
};

struct TF3 {
    TF3Kind Kind = TF3Kind::BelowRange;
    TExtended Frequency = 0; // Hz: the -3 dB point, or the end of the range it lies beyond
};

// Whether a level is more than 3 dB down.
inline bool IsThreeDbDown(TExtended levelDb)
{
    return levelDb < -3;
}

// The highest frequency in [low, high] Hz where levelDb falls to -3 dB on its way down from the
// 0 dB passband above. The curve is walked down from high in steps of 1/96 octave to find the
// first fall below -3 dB, and that step is then halved until it is as narrow as the type
// allows, so the answer does not depend on any plotting grid. 0 < low < high.
TF3 FindF3(const std::function<TExtended(TExtended)> &levelDb, TExtended low, TExtended high);
// The same search, told by isDown(f) whether the level at f is below -3 dB, for a caller that
// can tell without working the level out in dB. isDown must give the same answer for the same
// frequency every time. A template: it is called some 230 times a search. A caller that needs
// the point only to a share of the step may halve fewer times: 16 narrow it to 1/6 000 000 of
// an octave.
inline constexpr int F3FullHalvings = 80; // more than the 64 bits of the significand need
template<typename TIsDown>
TF3 FindF3Where(const TIsDown &isDown, TExtended low, TExtended high, int halvings = F3FullHalvings)
{
    constexpr TExtended StepsPerOctave = 96;
    if (isDown(high))
        return { TF3Kind::AboveRange, high };
    const TExtended step = std::exp2(-1 / StepsPerOctave);
    TExtended upper = high; // not down
    while (upper > low) {
        const TExtended lower = std::max(upper * step, low);
        if (isDown(lower)) {
            // Halve on the log scale: the bracket spans a ratio, not a difference. Once the
            // middle comes out as one of the ends, the bracket cannot move again (isDown gives
            // that end's answer again), so the halvings left would change nothing.
            TExtended notDown = upper;
            TExtended down = lower;
            for (int i = 0; i < halvings; ++i) {
                const TExtended middle = std::sqrt(notDown * down);
                if (middle == notDown || middle == down)
                    break;
                (isDown(middle) ? down : notDown) = middle;
            }
            return { TF3Kind::Found, std::sqrt(notDown * down) };
        }
        upper = lower;
    }
    return { TF3Kind::BelowRange, low };
}
