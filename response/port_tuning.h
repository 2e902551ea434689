#pragma once

#include "sheet/extended.h"

// A round port with one flanged and one free end acts longer than it is by k·D.
inline constexpr TExtended PortEndCorrection = 0.732L;

// Helmholtz resonance of a round port, D and Leff in cm, Vb in litres, Fb in Hz:
// Fb² = c²·D²/(16π·1000·Vb·Leff); c²/(16π·1000) = 23562.5 for c = 34415 cm/s, the speed of
// sound in air at about 21 °C.
inline constexpr TExtended PortConstant = 23562.5L;

// The tuning a port of diameter D and length L (cm) gives in Vb litres:
// Fb = √(23562.5·D²/(Vb·(L + k·D))). D, Vb > 0 and L + k·D > 0.
TExtended PortTuning(TExtended diameter, TExtended length, TExtended netVolume);

// The length to cut for a tuning of Fc Hz: L = 23562.5·D²/(Fc²·Vb) - k·D. Zero or less when
// even a port of no length tunes lower than Fc, as a narrow one does. D, Fc, Vb > 0.
TExtended PortLengthFor(TExtended tuning, TExtended diameter, TExtended netVolume);
