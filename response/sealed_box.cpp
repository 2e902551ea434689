/*
 * Models a sealed box as a second-order high-pass. Qtc and fc both grow by the same stiffening
 * factor; TSealedBoxResponse works them out once, so that the F3 search can ask for level after
 * level cheaply. SealedSystem instead prepares the input for the circuit model.
 */
#include "response/sealed_box.h"

#include "response/response_model.h"

#include <cmath>

namespace {

TExtended Stiffening(const TSealedBox &box) // √(1 + α)
{
    return std::sqrt(1 + box.VasEff / box.Vb);
}

} // namespace

TExtended SealedQtc(const TSealedBox &box)
{
    return box.Qts * Stiffening(box);
}

TExtended SealedFc(const TSealedBox &box)
{
    return box.Fs * Stiffening(box);
}

std::optional<TExtended> SealedVolumeFor(TExtended qts, TExtended vasEff, TExtended qtc)
{
    // Keeps the ratio above 1 and so the divisor positive; NaN is turned away too. Qts 0.4, Qtc
    // 0.707 and 100 l give 100 / (1.7675² - 1), about 47.1 l.
    if (!(qtc > qts))
        return std::nullopt;
    const TExtended ratio = qtc / qts;
    return vasEff / (ratio * ratio - 1);
}

TSealedBoxResponse::TSealedBoxResponse(const TSealedBox &box) : FFc(SealedFc(box))
{
    const TExtended qtc = SealedQtc(box);
    FInverseQ2 = 1 / (qtc * qtc);
}

TExtended TSealedBoxResponse::LevelDb(TExtended frequency) const
{
    return 10 * std::log10(PowerRatio(frequency));
}

// With s/ωc = j·x: |G|² = x⁴ / ((1 - x²)² + x²/Qtc²).
TExtended TSealedBoxResponse::PowerRatio(TExtended frequency) const
{
    const TExtended x = frequency / FFc;
    const TExtended x2 = x * x;
    const TExtended real = 1 - x2;
    return x2 * x2 / (real * real + x2 * FInverseQ2);
}

// With u = 1/x², 1/|G|² = u² - (2 - 1/Q²)·u + 1, least at u = 1 - 1/(2Q²) when that is positive.
TExtended SealedPeakDb(const TSealedBox &box)
{
    const TExtended q2 = SealedQtc(box) * SealedQtc(box);
    if (!(2 * q2 > 1))
        return 0;
    // Qtc = 1 gives 10·log10(4/3), about 1.25 dB.
    return 10 * std::log10(4 * q2 * q2 / (4 * q2 - 1));
}

TDriverSystem SealedSystem(TDriverSystem system, TExtended vb)
{
    system.Vb = vb;
    system.Fb = 0;
    system.PortDiameter.reset();
    return system;
}

TF3 SealedF3FreeSpace(const TSealedBoxResponse &box)
{
    return FindF3Where([&box](TExtended f) { return IsThreeDbDown(box.LevelDb(f)); }, ResponseLowHz,
        ResponseHighHz);
}
