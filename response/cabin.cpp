#include "response/cabin.h"

#include <cmath>
#include <numbers>
#include <utility>

TCabin::TCabin(TExtended cornerFrequency, TExtended limitDb) : FModel(cornerFrequency, limitDb) { }

// The model is not asked while a curve is there; any corner keeps it well defined.
TCabin::TCabin(std::shared_ptr<const TMeasuredGain> measured)
    : FModel(CabinCornerHz[0], 0), FMeasured(std::move(measured))
{
}

TExtended TCabin::Db(TExtended frequency) const
{
    if (!FMeasured)
        return FModel.Db(frequency);
    return FMeasured->At(static_cast<double>(frequency));
}

TExtended TCabin::Ratio(TExtended frequency) const
{
    if (!FMeasured)
        return FModel.Ratio(frequency);
    // 10^(dB/10) in double, as the curve's levels are, and as e^(dB·ln10/10): the extended type's
    // pow cost the F3 search as much as all the rest of it, and exp is cheaper than pow.
    return std::exp(FMeasured->At(static_cast<double>(frequency)) * (std::numbers::ln10 / 10));
}

std::optional<std::pair<double, double>> TCabin::MeasuredRange() const
{
    if (!FMeasured || FMeasured->Curve().Points.empty())
        return std::nullopt;
    const std::vector<TMeasuredPoint> &points = FMeasured->Curve().Points;
    return std::pair { points.front().Frequency, points.back().Frequency };
}
