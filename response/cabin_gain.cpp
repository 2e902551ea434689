#include "response/cabin_gain.h"

#include <algorithm>
#include <cmath>

TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency, TExtended limitDb)
{
    const TExtended ratio = cornerFrequency / frequency;
    const TExtended ratio2 = ratio * ratio;
    return std::min(10 * std::log10(1 + ratio2 * ratio2), limitDb);
}
