#pragma once

#include "construction/build_plan.h"
#include "fit/fit_request.h"
#include "response/port_to_cut.h"
#include "sheet/design_sheet.h"
#include "sheet/extended.h"

#include <optional>

class TDesign;

// The build window's box for one design, and the outer sides it was given fixed.
struct TFittedBuild {
    TBuildPlan Plan;
    TFitSpace FixedSides; // mm
};

// Whether a box fits the space, by the build window's own plan and checks: the design's driver
// sizes, mounting depth, drivers' volume, material and double baffle, the outer sides the space
// gives fixed, the rest from the volume as the build window sizes them. With all three sides
// given, the depth follows the volume, else the width, else the height: the first whose box
// passes.
class TBoxFitCheck {
public:
    TBoxFitCheck(const TDesign &design, const TFitRequest &request);

    // The plan of a ported box, its port of shape (cm) cut for the tuning; none when it does not
    // fit.
    std::optional<TFittedBuild> Ported(
        TExtended netVolume, TExtended tuning, const TPortShape &port) const;
    // A sealed box: its plan's port check is left aside.
    std::optional<TFittedBuild> Sealed(TExtended netVolume) const;

    // Whether the port (cm) cut to length for the tuning in netVolume could pass the build
    // window's check in the largest box the space holds: a round port straight through the
    // baffle or a side panel, a slot as SlotPortFor folds it. A box that fails here fails its
    // plan too, which costs far more.
    bool CouldHoldPort(
        const TPortShape &port, TExtended tuning, TExtended netVolume, TExtended length) const;

    // The largest inside the space leaves, litres, an upper bound of any net volume; none with
    // a side open.
    std::optional<double> SpaceInsideLitres() const;
    // mm: the plan's walls.
    const TWalls &Walls() const { return FWalls; }

private:
    std::optional<TFittedBuild> Plan(const TBuildTexts &chosen, bool sealed) const;
    bool WithinTheSpace(const TBuildPlan &plan) const;

    mutable TDesignSheet FSheet; // the design's build fields, the box's own written per check
    TBuildTexts FTexts;
    TFitSpace FSpace;
    TWalls FWalls;
};
