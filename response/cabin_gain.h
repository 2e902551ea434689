#pragma once

#include "sheet/extended.h"

#include <array>

// Corner frequency ft in Hz of each car type, by the car type list's index (0 Sedan, 1 Small
// CC, 2 Large CC, 3 Station wagon). Each is ft = c·√(1 m/(2π·V)) with c = 343 m/s, rounded to
// the hertz, for cabins of about 3.4, 2.5, 4.3 and 5.4 m³ (74.2, 86.5, 66.0, 58.9 Hz);
// published figures are 87 Hz for compact and 66 Hz for mid-size cars.
inline constexpr std::array<int, 4> CabinCornerHz { 74, 87, 66, 59 };

// What the closed cabin adds below its corner: 10·log10(1 + (ft/f)⁴) dB, rising 12 dB per
// octave well below ft, 3.01 dB at ft, fading above it.
TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency);
