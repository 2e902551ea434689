#include "response/vented_box.h"

#include <cmath>

// The textbook coefficients, divided through term by term:
//   a1 = (QL + h·Qts)/(√h·QL·Qts) = 1/(√h·Qts) + √h/QL
//   a2 = (h + (α + 1 + h²)·QL·Qts)/(h·QL·Qts) = 1/(QL·Qts) + (α + 1 + h²)/h
//   a3 = (h·QL + Qts)/(√h·QL·Qts) = √h/Qts + 1/(√h·QL)
// so that QL = +infinity gives the lossless box exactly instead of infinity over infinity.
TVentedBoxResponse::TVentedBoxResponse(const TVentedBox &box)
{
    const TExtended h = box.Fb / box.Fs;
    const TExtended rootH = std::sqrt(h);
    const TExtended alpha = box.VasEff / box.Vb;
    FCentre = std::sqrt(box.Fs * box.Fb);
    FA1 = 1 / (rootH * box.Qts) + rootH / box.QL;
    FA2 = 1 / (box.QL * box.Qts) + (alpha + 1 + h * h) / h;
    FA3 = rootH / box.Qts + 1 / (rootH * box.QL);
}

// With s·T0 = j·x, x = f/√(Fs·Fb): the denominator is (x⁴ - a2·x² + 1) + j·(a3·x - a1·x³)
// and the numerator has magnitude x⁴.
TExtended TVentedBoxResponse::LevelDb(TExtended frequency) const
{
    return 10 * std::log10(PowerRatio(frequency));
}

TExtended TVentedBoxResponse::PowerRatio(TExtended frequency) const
{
    const TExtended x = frequency / FCentre;
    const TExtended x2 = x * x;
    const TExtended real = x2 * x2 - FA2 * x2 + 1;
    const TExtended imaginary = x * (FA3 - FA1 * x2);
    const TExtended numerator = x2 * x2 * x2 * x2;
    return numerator / (real * real + imaginary * imaginary);
}
