#pragma once

#include "response/driver_system.h"
#include "response/f3_search.h"
#include "sheet/extended.h"

#include <optional>

// The Qtc a sealed box is compared at unless the user types a volume: the flattest response
// without a peak, the Butterworth alignment's 1/√2 as builders write it.
inline constexpr TExtended DefaultSealedQtc = 0.707L;

// N identical drivers in one sealed box, lossless: the air behind the cones is a second spring
// beside their suspensions, α = VasEff/Vb, so Qtc = Qts·√(1 + α) and fc = Fs·√(1 + α).
struct TSealedBox {
    TExtended Fs; // Hz, one driver's resonance
    TExtended Qts;
    TExtended VasEff; // litres, all the drivers' Vas together: N·Vas
    TExtended Vb; // litres, net box volume
};

TExtended SealedQtc(const TSealedBox &box);
TExtended SealedFc(const TSealedBox &box); // Hz

// The net volume (litres) that gives qtc: VasEff/((qtc/Qts)² - 1). None where qtc ≤ Qts, which
// only an endless box approaches.
std::optional<TExtended> SealedVolumeFor(
    TExtended qts, TExtended vasEff, TExtended qtc = DefaultSealedQtc);

// Free-space level relative to the passband, the second-order high-pass
//   G(s) = s² / (s² + s·ωc/Qtc + ωc²),
// 20·log10(Qtc) dB at fc, falling 12 dB per octave below it. Every field positive and finite.
class TSealedBoxResponse {
public:
    explicit TSealedBoxResponse(const TSealedBox &box);

    TExtended LevelDb(TExtended frequency) const; // Hz
    TExtended PowerRatio(TExtended frequency) const; // |G|², 10^(LevelDb/10)

private:
    TExtended FFc;
    TExtended FInverseQ2; // 1/Qtc²
};

// The highest level above the passband, dB: 10·log10(4·Qtc⁴/(4·Qtc² - 1)) where Qtc > 1/√2,
// at f = fc/√(1 - 1/(2·Qtc²)); none below, where the level only rises towards 0 dB.
TExtended SealedPeakDb(const TSealedBox &box);

// The same drivers, drive and filter in the sealed box of vb litres: the circuit without its port
// (Fb = 0), so that SPL, excursion and impedance come from the one model the vented box uses.
TDriverSystem SealedSystem(TDriverSystem system, TExtended vb);

// The box's -3 dB point in free space over the response window's range; in the car, InCarF3.
TF3 SealedF3FreeSpace(const TSealedBoxResponse &box);
