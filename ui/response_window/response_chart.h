#pragma once

#include "ui/response_window/frequency_chart.h"

// The box's own level, free space and in the car, as designed and as cut, with vertical
// markers at the sheet's F-3dB target and at Fc; a compared design's free space dashed, its in
// the car dotted; a measurement dotted, its level matched to the in-car curve.
class TResponseChart : public TFrequencyChart {
public:
    TResponseChart();

protected:
    void AddCurves() override;
    TChartPlan PlanCurves(
        const TResponse &response, std::span<const TComparedDesign> compared) const override;
    void StepValueAxis(TChartPlan &plan, double labelsThatFit) const override;

private:
    TCurveId FFreeSpace = 0;
    TCurveId FInCar = 0;
    TCurveId FFreeSpaceCut = 0;
    TCurveId FInCarCut = 0;
    TCurveId FTargetMarker = 0;
    TCurveId FFcMarker = 0;
};
