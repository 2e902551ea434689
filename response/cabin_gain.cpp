#include "response/cabin_gain.h"

#include <algorithm>
#include <cmath>

TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency, TExtended limitDb)
{
    return std::min(10 * std::log10(CabinGainRatio(cornerFrequency, frequency)), limitDb);
}

TExtended CabinGainRatio(TExtended cornerFrequency, TExtended frequency)
{
    const TExtended ratio = cornerFrequency / frequency;
    const TExtended ratio2 = ratio * ratio;
    return 1 + ratio2 * ratio2;
}
