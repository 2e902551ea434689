#pragma once

#include "ui/response_window/frequency_chart.h"

#include <optional>

// The box's own level, free space and in the car, as designed and as cut, with vertical
// markers at the sheet's F-3dB target and at Fc; a compared design's free space dashed, its in
// the car dotted.
class TResponseChart : public TFrequencyChart {
public:
    TResponseChart();

    void ShowResponse(
        const TResponse &response, std::span<const TComparedDesign> compared) override;
    void FitValueAxis() override;

private:
    TCurveId FFreeSpace;
    TCurveId FInCar;
    TCurveId FFreeSpaceCut;
    TCurveId FInCarCut;
    TCurveId FTargetMarker;
    TCurveId FFcMarker;
    double FLowestDb = 0; // the level axis's range in its finest steps
    double FHighestDb = 0;
    std::optional<double> FTargetFrequency;
    std::optional<double> FFcFrequency;
};
