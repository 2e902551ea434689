#pragma once

#include "sheet/extended.h"

#include <array>

// Corner frequency ft in Hz of each car type, by the car type list's index (0 Sedan, 1 Small
// CC, 2 Large CC, 3 Station wagon). A closed cabin gains below the frequency whose half
// wavelength spans its length, f = c/(2L), c = 344.14 m/s. 87 and 66 Hz are published figures
// for compact and mid-size cars; they imply cabins 1.98 and 2.61 m long. The sedan's 74 Hz and
// the station wagon's 59 Hz imply 2.33 and 2.92 m.
inline constexpr std::array<int, 4> CabinCornerHz { 74, 87, 66, 59 };

// Real cabins leak: the gain levels off well below the corner.
inline constexpr TExtended DefaultCabinGainLimitDb = 20;
inline constexpr TExtended CabinGainLimitMaxDb = 40;

// What the closed cabin adds below its corner: min(10·log10(1 + (ft/f)⁴), limit) dB, rising
// 12 dB per octave well below ft, 3.01 dB at ft, fading above it.
TExtended CabinGainDb(TExtended cornerFrequency, TExtended frequency, TExtended limitDb);
// The same gain as a power ratio before its limit: 1 + (ft/f)⁴.
TExtended CabinGainRatio(TExtended cornerFrequency, TExtended frequency);

// The gain of one cabin, corner and limit as above, at many frequencies.
class TCabinGain {
public:
    TCabinGain(TExtended cornerFrequency, TExtended limitDb);

    // CabinGainDb to the bit. Where the ratio is clearly above the limit's, the limit is the
    // answer without the logarithm, the most of this function's time.
    TExtended Db(TExtended frequency) const;
    // The gain as a power ratio with its limit: min(1 + (ft/f)⁴, 10^(limit/10)).
    TExtended Ratio(TExtended frequency) const;

private:
    TExtended FCorner;
    TExtended FLimitDb;
    TExtended FLimitRatio; // 10^(limit/10)
    TExtended FClearlyLimited; // a ratio above it is above the limit in dB too
};
