#include "response/cabin.h"

#include <cmath>
#include <utility>

TCabin::TCabin(TExtended cornerFrequency, TExtended limitDb) : FModel(cornerFrequency, limitDb) { }

// The model is not asked while a curve is there; any corner keeps it well defined.
TCabin::TCabin(std::shared_ptr<const TMeasuredCurve> measured)
    : FModel(CabinCornerHz[0], 0), FMeasured(std::move(measured))
{
}

TExtended TCabin::Db(TExtended frequency) const
{
    if (!FMeasured)
        return FModel.Db(frequency);
    return MeasuredGainAt(*FMeasured, static_cast<double>(frequency));
}

TExtended TCabin::Ratio(TExtended frequency) const
{
    if (!FMeasured)
        return FModel.Ratio(frequency);
    return std::pow(TExtended(10), Db(frequency) / 10);
}

std::optional<std::pair<double, double>> TCabin::MeasuredRange() const
{
    if (!FMeasured || FMeasured->Points.empty())
        return std::nullopt;
    return std::pair { FMeasured->Points.front().Frequency, FMeasured->Points.back().Frequency };
}
