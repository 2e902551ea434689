#pragma once

#include "construction/build_plan.h"
#include "response/unit_texts.h"

#include <string>
#include <vector>

// The plan's figures as the window and the printed sheet show them, each length and volume in
// both systems, the one asked for first.
struct TBuildSummary {
    std::string Outside; // "Outside: 557.4 × 361.3 × 240.1 mm (21 15/16 × 14 1/4 × 9 7/16")"
    std::string Inside;
    std::string GrossVolume; // "Gross volume: 31.95 l (1.13 ft³), the sheet's Total volume"
    std::string PanelArea; // "Panel area: 0.60 m² (6.50 ft²)"
    std::string Weight; // "Weight: 9.1 kg (20.0 lb) at 750 kg/m³"
    // Header, then one row per kind of panel: name, count, length, width, thickness.
    std::vector<std::vector<std::string>> CutList;
};

// The butt-joint convention in one sentence, for beside the cut list.
inline constexpr const char *CutListConvention =
    "Butt joints: top and bottom run full size, the sides fit between them, front baffle and "
    "back between all four.";

TBuildSummary SummarizeBuild(const TBuildPlan &plan, const TUnitChoice &units);
