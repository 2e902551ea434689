#pragma once

#include "response/power_figures.h"
#include "sheet/extended.h"

#include <optional>

// The space a box may take, outer mm; an open side is not set.
struct TFitSpace {
    std::optional<double> Width;
    std::optional<double> Height;
    std::optional<double> Depth;
};

enum class TFitPort { Round, Slot };

// What the search may not pass.
struct TFitLimits {
    TExtended PortVelocity = PortVelocityLimit; // m/s, peak, at the amplifier's power
    TExtended PeakDb = 1; // the free-space response above its passband
    TExtended XmaxScale = 1; // of the driver's Xmax: 1.1 asks what 10 % more would give
};

// The question "Fit the space" asks: the driver, the drivers' number, the amplifier and the
// material come from the design.
struct TFitRequest {
    TFitSpace Space;
    TFitLimits Limits;
    int SubsonicOrder = 0; // 0: no subsonic filter may be used; else 2 or 4
    TFitPort Port = TFitPort::Round;
    TExtended SlotHeight = 5; // cm, the slot's gap, or more where the slot would be too flat
};
