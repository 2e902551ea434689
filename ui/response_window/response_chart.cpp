#include "ui/response_window/response_chart.h"

#include "response/response_model.h"

#include <QPen>
#include <QValueAxis>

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
    FInCarCut = AddCurve("In the car as cut", CutPen(InCarColour));
    FTargetMarker = AddCurve("F-3dB target", MarkerPen(QColor(0x2e, 0x8b, 0x57)));
    FFcMarker = AddCurve("Fc", MarkerPen(QColor(0x80, 0x80, 0x80)));
    AddComparedSeries({ &TCurvePoint::FreeSpaceDb, &TCurvePoint::InCarDb });
}

void TResponseChart::DrawResponse(
    const TResponse &response, std::span<const TComparedDesign> compared)
{
    TValueSpan span { HighestFloorDb, LowestCeilingDb };
    ShowCurve(FFreeSpace, response.Curve, &TCurvePoint::FreeSpaceDb, span);
    ShowCurve(FInCar, response.Curve, &TCurvePoint::InCarDb, span);
    ShowCurve(FFreeSpaceCut, response.CutCurve, &TCurvePoint::FreeSpaceDb, span);
    ShowCurve(FInCarCut, response.CutCurve, &TCurvePoint::InCarDb, span);
    KeepOutOfLegend(FInCarCut);
    ShowCompared(compared, span);
    FLowestDb = std::max(LowestFloorDb, std::floor(span.Low / LevelStepDb) * LevelStepDb);
    FHighestDb = std::min(HighestCeilingDb, std::ceil(span.High / LevelStepDb) * LevelStepDb);
    FTargetFrequency = response.TargetMarker;
    FFcFrequency = response.FcMarker;
    StepValueAxis();
}

void TResponseChart::StepValueAxis()
{
    const double labelsThatFit = LabelsThatFit();
    double step = LevelStepDb;
    double low = FLowestDb;
    double high = FHighestDb;
    for (const double coarser : CoarserStepsDb) {
        if ((high - low) / step + 1 <= labelsThatFit)
            break;
        step = coarser;
        low = std::floor(FLowestDb / step) * step;
        high = std::ceil(FHighestDb / step) * step;
    }
    SetValueRange(low, high, step);
    ShowMarker(FTargetMarker, FTargetFrequency);
    ShowMarker(FFcMarker, FFcFrequency);
}
