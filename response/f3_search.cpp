#include "response/f3_search.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TExtended StepsPerOctave = 96;
constexpr int Halvings = 80; // more than the 64 bits of the significand need

} // namespace

TF3 FindF3(const std::function<TExtended(TExtended)> &levelDb, TExtended low, TExtended high)
{
    return FindF3Where(
        [&levelDb](TExtended frequency) { return IsThreeDbDown(levelDb(frequency)); }, low, high);
}

TF3 FindF3Where(const std::function<bool(TExtended)> &isDown, TExtended low, TExtended high)
{
    if (isDown(high))
        return { TF3Kind::AboveRange, high };
    const TExtended step = std::exp2(-1 / StepsPerOctave);
    TExtended upper = high; // not down
    while (upper > low) {
        const TExtended lower = std::max(upper * step, low);
        if (isDown(lower)) {
            // Halve on the log scale: the bracket spans a ratio, not a difference.
            TExtended notDown = upper;
            TExtended down = lower;
            for (int i = 0; i < Halvings; ++i) {
                const TExtended middle = std::sqrt(notDown * down);
                (isDown(middle) ? down : notDown) = middle;
            }
            return { TF3Kind::Found, std::sqrt(notDown * down) };
        }
        upper = lower;
    }
    return { TF3Kind::BelowRange, low };
}
