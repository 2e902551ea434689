#include "response/cabin_gain.h"

#include <algorithm>
#include <cmath>

namespace {

TExtended LimitedDb(TExtended ratio, TExtended limitDb)
{
    return std::min(10 * std::log10(ratio), limitDb);
}

} // namespace

TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency, TExtended limitDb)
{
    return LimitedDb(CabinGainRatio(cornerFrequency, frequency), limitDb);
}

TExtended CabinGainRatio(TExtended cornerFrequency, TExtended frequency)
{
    const TExtended ratio = cornerFrequency / frequency;
    const TExtended ratio2 = ratio * ratio;
    return 1 + ratio2 * ratio2;
}

// The ratio and the limit in dB come from the same numbers within a few units of the last of
// 64 bits (1e-18): pow and log10 are good to about one unit, and L/10 rounds by less. A ratio
// 1e-12 of itself above 10^(L/10) is 4e-12 dB above L, far beyond that, so its gain in dB would
// come out above L as well and the minimum is L.
TCabinGain::TCabinGain(TExtended cornerFrequency, TExtended limitDb)
    : FCorner(cornerFrequency), FLimitDb(limitDb),
      FLimitRatio(std::pow(TExtended(10), limitDb / 10)),
      FClearlyLimited(FLimitRatio * (1 + 1e-12L))
{
}

TExtended TCabinGain::Db(TExtended frequency) const
{
    const TExtended ratio = CabinGainRatio(FCorner, frequency);
    if (ratio > FClearlyLimited)
        return FLimitDb;
    return LimitedDb(ratio, FLimitDb);
}

TExtended TCabinGain::Ratio(TExtended frequency) const
{
    return std::min(CabinGainRatio(FCorner, frequency), FLimitRatio);
}
