#pragma once

#include "construction/build_plan.h"
#include "fit/fit_request.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/port_to_cut.h"
#include "sheet/extended.h"

#include <optional>
#include <vector>

class TDesign;

// How finely the searches look: net volumes and tunings, log-spaced and rounded to hundredths as
// the sheet shows them, then a finer grid of RefineSteps × RefineSteps around the best between
// its neighbours.
inline constexpr int FitVolumeSteps = 100;
inline constexpr int FitTuningSteps = 100;
inline constexpr int FitRefineSteps = 11;
// The smallest box looked at holds the drivers' N·Vas this many times over; the largest is
// the space's inside, or this many times N·Vas with a side open.
inline constexpr TExtended FitSmallestAlpha = 20;
inline constexpr TExtended FitLargestShareOfVas = 4;
// Tunings from the plotted range's lowest to this many times Fs.
inline constexpr TExtended FitHighestTuningOverFs = 3;
// Of two boxes this close in F3 (Hz) the smaller is the better.
inline constexpr TExtended FitF3TieHz = 0.05L;

// One box that meets every limit, as the builder would build it.
struct TFitBox {
    TExtended NetVolume = 0; // litres
    TExtended Tuning = 0; // Hz; 0: sealed
    TF3 F3InCar; // with the subsonic filter
    TSubsonicFilter Subsonic; // Order 0: none needed
    TPortShape Port; // cm; a sealed box has none
    TPortCut Cut; // the port to cut for the tuning
    TExtended SplInCarAt30Hz = 0; // dB at the amplifier's power
    TBuildPlan Plan; // the build window's box for it
    TFitSpace FixedSides; // the outer sides, mm, the plan was given fixed; the rest follow
};

struct TTradeOffPoint {
    double NetVolume = 0; // litres
    double F3InCar = 0; // Hz, the lowest of the boxes of this volume that meet every limit
};

struct TFitSearch {
    std::optional<TFitBox> Best; // the lowest in-car F3, the smaller box of two as low
    std::vector<TTradeOffPoint> TradeOff; // ascending in volume
    long Candidates = 0; // boxes whose in-car F3 was worked out
    long Checked = 0; // of them, those checked against every limit
};

struct TFitInputs;

// How many volumes and tunings a search looks at: the full grid, or one as coarse for the
// searches that only tell how much a limit costs.
struct TFitGrid {
    int Volumes = FitVolumeSteps;
    int Tunings = FitTuningSteps;
    bool Refined = true;
};

// The ported boxes of the request for inputs (which hold no problem) in design's build.
TFitSearch SearchPorted(const TDesign &design, const TFitInputs &inputs, const TFitRequest &request,
    const TFitGrid &grid = {});
// The sealed boxes for the same space and limits (the port's aside).
TFitSearch SearchSealed(const TDesign &design, const TFitInputs &inputs, const TFitRequest &request,
    const TFitGrid &grid = {});
