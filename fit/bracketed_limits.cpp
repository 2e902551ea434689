/*
 * Finds two figures of a box's circuit driven at 1 W: the peak port flow and the corner a subsonic
 * filter needs. Both sample a curve on a coarse logarithmic grid, then narrow down around the
 * highest sample. Since the model runs at 1 W, callers scale by the square root of the power: the
 * flow is multiplied by it, xmax divided by it.
 */
#include "fit/bracketed_limits.h"

#include "response/power_figures.h"
#include "response/response_model.h"

#include <limits>
#include <vector>

namespace {

constexpr TExtended FlowStepsPerOctave = 8;
constexpr TExtended FlowOctaves = 1;
constexpr TExtended ExcursionStepsPerOctave = 12;

// The highest of value, sampled ascending at frequencies, narrowed down between the neighbours
// of the highest sample.
template<typename TValue>
TExtended HighestNear(const TValue &value, const std::vector<TExtended> &frequencies,
    const std::vector<TExtended> &values)
{
    // Needs at least one sample, and values as long as frequencies.
    const auto at = std::max_element(values.begin(), values.end());
    const std::size_t i = static_cast<std::size_t>(at - values.begin());
    // The narrowing does not evaluate the sample itself, so the sample stays in the comparison. At
    // either end of the grid the bracket covers one side only.
    return std::max(*at,
        HighestBetween(value, frequencies[i == 0 ? 0 : i - 1],
            frequencies[std::min(i + 1, frequencies.size() - 1)]));
}

} // namespace

TExtended PeakPortFlow(const TDriverSystemModel &perWatt, TExtended tuning)
{
    // One octave gives a span of 2: a tuning of 30 Hz is searched from 15 to 60 Hz.
    const TExtended span = std::exp2(FlowOctaves);
    return HighestAlong([&perWatt](TExtended f) { return perWatt.FlowsAt(f).PortFlow; },
        tuning / span, tuning * span, FlowStepsPerOctave);
}

TExtended SubsonicCornerFor(const TDriverSystemModel &perWatt, TExtended xmax, int order)
{
    const TExtended still = perWatt.StaticExcursionMm();
    const auto excursion = [&perWatt, still](TExtended f) {
        const TExtended at = perWatt.FlowsAt(f).ExcursionMm;
        // Only the lowest frequency is raised to the static excursion; it stands for everything
        // below the range.
        return f <= LimitSearchLowHz ? std::max(at, still) : at;
    };
    // Sampled once for both searches: the highest excursion, then the corner it needs.
    std::vector<TExtended> frequencies;
    std::vector<TExtended> excursions;
    const TExtended step = std::exp2(1 / ExcursionStepsPerOctave);
    for (TExtended f = LimitSearchLowHz; f <= ResponseHighHz; f *= step) {
        frequencies.push_back(f);
        excursions.push_back(excursion(f));
    }
    const TExtended highest = HighestNear(excursion, frequencies, excursions);
    // Returning here skips the corner search for a cone that stays within xmax unfiltered.
    if (highest <= xmax)
        return 0;
    // The corner depends on frequency as well as excursion, so the highest excursion need not ask
    // for the highest corner. One filter has to serve every frequency, hence the maximum over all
    // of them.
    std::vector<TExtended> corners;
    corners.reserve(frequencies.size());
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        corners.push_back(SubsonicCornerNeeded(frequencies[i], excursions[i], xmax, order));
    const TExtended corner =
        HighestNear([&](TExtended f) { return SubsonicCornerNeeded(f, excursion(f), xmax, order); },
            frequencies, corners);
    // Infinity is what the search tests for with isfinite to reject the box.
    return corner > ResponseHighHz ? std::numeric_limits<TExtended>::infinity() : corner;
}
