#pragma once

#include "response/cabin_gain.h"
#include "response/driver_system.h"
#include "response/power_figures.h"
#include "sheet/extended.h"

#include <string>

class TDesign;
struct TResponseSettings;

// The design's driver, drivers and amplifier as the search needs them.
struct TFitInputs {
    std::string Problem; // the first value missing or wrong, as the response window words it
    TDriverSystem System; // Vb, Fb and the filter left for each box
    TExtended Xmax = 0; // mm
};

// Reads Vas, Fs, Qts and the number of drivers from the sheet, Sd, Xmax, Qes, the power and QL
// from the extras: "Enter Xmax to fit the space". Never raises.
TFitInputs ReadFitInputs(const TDesign &design);

// The power report's inputs for system, with the same cabin.
TPowerInputs FitPowerInputs(
    const TDriverSystem &system, TExtended xmax, int order, const TResponseSettings &settings);
