#pragma once

#include "sheet/extended.h"

// A driver in its vented box, in the terms of the fourth-order vented-box model.
struct TVentedBox {
    TExtended Fs; // Hz, driver resonance
    TExtended Qts; // total Q of the driver
    TExtended VasEff; // litres, all the drivers' Vas together: N·Vas
    TExtended Vb; // litres, net box volume
    TExtended Fb; // Hz, port tuning
    TExtended QL; // box losses; +infinity is a lossless box
};

// Free-space level of the box relative to its passband (0 dB far above Fb):
//   G(s) = s⁴T0⁴ / (s⁴T0⁴ + a1·s³T0³ + a2·s²T0² + a3·s·T0 + 1),  T0 = 1/(2π√(Fs·Fb)),
//   h = Fb/Fs, α = VasEff/Vb.
// Every field of the box must be positive and finite (QL may be +infinity); the caller checks,
// so nothing here raises. Example: the Butterworth alignment h = 1, α = √2,
// Qts = 1/√(4 + 2√2) without losses is -3.01 dB at f = Fs.
class TVentedBoxResponse {
public:
    explicit TVentedBoxResponse(const TVentedBox &box);

    TExtended LevelDb(TExtended frequency) const; // frequency in Hz
    // |G|² at the frequency in Hz: the level as a power ratio, 10^(LevelDb/10).
    TExtended PowerRatio(TExtended frequency) const;

private:
    TExtended FCentre; // √(Fs·Fb), Hz: where s·T0 has magnitude 1
    TExtended FA1;
    TExtended FA2;
    TExtended FA3;
};
