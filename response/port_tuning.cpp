/*
 * Solves one Helmholtz relation for tuning or length, each function undoing the other.
 */
#include "response/port_tuning.h"

#include <cmath>

TExtended PortTuning(TExtended diameter, TExtended length, TExtended netVolume)
{
    const TExtended effectiveLength = length + PortEndCorrection * diameter;
    return std::sqrt(PortConstant * diameter * diameter / (netVolume * effectiveLength));
}

TExtended PortLengthFor(TExtended tuning, TExtended diameter, TExtended netVolume)
{
    // Left unclamped: callers read zero or less as an unreachable tuning.
    return PortConstant * diameter * diameter / (tuning * tuning * netVolume) -
        PortEndCorrection * diameter;
}
