#pragma once

#include "response/cabin_gain.h"
#include "response/measured_curve.h"
#include "sheet/extended.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The car's gain over free space that every in-car figure adds: the car type's model, or a
// measured curve (MeasuredGainAt). Cheap to copy: a measured curve is shared.
class TCabin {
public:
    // The model of TCabinGain, as fast.
    TCabin(TExtended cornerFrequency, TExtended limitDb);
    explicit TCabin(std::shared_ptr<const TMeasuredGain> measured);

    TExtended Db(TExtended frequency) const;
    // The gain as a power ratio.
    TExtended Ratio(TExtended frequency) const;

    // The measured curve's first and last frequencies, beyond which its ends are held; none for
    // the model.
    std::optional<std::pair<double, double>> MeasuredRange() const;

private:
    TCabinGain FModel;
    std::shared_ptr<const TMeasuredGain> FMeasured; // none: the model
};
