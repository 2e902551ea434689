#include "ui/response_window/response_chart.h"

#include "response/response_model.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// The level axis follows the curves in 5 dB steps, within limits that keep the passband
// readable when a curve plunges or the cabin lifts the bottom end a long way.
constexpr double LevelStepDb = 5;
constexpr double LowestFloorDb = -40;
constexpr double HighestFloorDb = -10;
constexpr double LowestCeilingDb = 5;
constexpr double HighestCeilingDb = 30;
// 15 labels in 5 dB steps do not fit a short window: the axis then steps in 10 or 20 dB.
constexpr double CoarserStepsDb[] = { 10, 20 };

const QColor FreeSpaceColour(0x1f, 0x5f, 0xbf);
const QColor InCarColour(0xc0, 0x39, 0x2b);

} // namespace

TResponseChart::TResponseChart() : TFrequencyChart("Level (dB)") { }

void TResponseChart::AddCurves()
{
    FFreeSpace = AddCurve("Free space", DesignedPen(FreeSpaceColour));
    FInCar = AddCurve("In the car", DesignedPen(InCarColour));
    FFreeSpaceCut = AddCurve(CutLegendName, CutPen(FreeSpaceColour));
    FInCarCut = AddCurve("In the car as cut", CutPen(InCarColour), false);
    FTargetMarker = AddCurve("F-3dB target", MarkerPen(QColor(0x2e, 0x8b, 0x57)));
    FFcMarker = AddCurve("Fc", MarkerPen(QColor(0x80, 0x80, 0x80)));
    AddMeasuredCurve(&TCurvePoint::InCarDb);
    AddComparedSeries({ &TCurvePoint::FreeSpaceDb, &TCurvePoint::InCarDb });
    AddSealedSeries({ &TCurvePoint::FreeSpaceDb, &TCurvePoint::InCarDb });
}

// The plan's span is the level axis's range in its finest steps.
TChartPlan TResponseChart::PlanCurves(
    const TResponse &response, std::span<const TComparedDesign> compared) const
{
    TChartPlan plan = NewPlan({ HighestFloorDb, LowestCeilingDb });
    PlanCurve(plan, FFreeSpace, response.Curve, &TCurvePoint::FreeSpaceDb);
    PlanCurve(plan, FInCar, response.Curve, &TCurvePoint::InCarDb);
    PlanCurve(plan, FFreeSpaceCut, response.CutCurve, &TCurvePoint::FreeSpaceDb);
    PlanCurve(plan, FInCarCut, response.CutCurve, &TCurvePoint::InCarDb);
    PlanCompared(plan, compared);
    PlanSealed(plan, response);
    PlanMeasurements(plan, response);
    plan.Span.Low = std::max(LowestFloorDb, std::floor(plan.Span.Low / LevelStepDb) * LevelStepDb);
    plan.Span.High =
        std::min(HighestCeilingDb, std::ceil(plan.Span.High / LevelStepDb) * LevelStepDb);
    plan.Markers = { { FTargetMarker, response.TargetMarker }, { FFcMarker, response.FcMarker } };
    return plan;
}

void TResponseChart::StepValueAxis(TChartPlan &plan, double labelsThatFit) const
{
    plan.Step = LevelStepDb;
    plan.Low = plan.Span.Low;
    plan.High = plan.Span.High;
    for (const double coarser : CoarserStepsDb) {
        if ((plan.High - plan.Low) / plan.Step + 1 <= labelsThatFit)
            break;
        plan.Step = coarser;
        plan.Low = std::floor(plan.Span.Low / plan.Step) * plan.Step;
        plan.High = std::ceil(plan.Span.High / plan.Step) * plan.Step;
    }
}
