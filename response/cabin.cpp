#include "response/cabin.h"

#include <cmath>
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
    // In double, as the curve's levels are: the extended type's pow costs the F3 search as much
    // as all the rest of it.
    return std::pow(10.0, FMeasured->At(static_cast<double>(frequency)) / 10);
}

std::optional<std::pair<double, double>> TCabin::MeasuredRange() const
{
    if (!FMeasured || FMeasured->Curve().Points.empty())
        return std::nullopt;
    const std::vector<TMeasuredPoint> &points = FMeasured->Curve().Points;
    return std::pair { points.front().Frequency, points.back().Frequency };
}
