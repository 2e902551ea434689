#include "response/cabin_gain.h"

#include <cmath>

TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency)
{
    const TExtended ratio = cornerFrequency / frequency;
    const TExtended ratio2 = ratio * ratio;
    return 10 * std::log10(1 + ratio2 * ratio2);
}
