#pragma once

#include "response/curve_point.h"
#include "ui/response_window/curve_points.h"
#include "ui/response_window/frequency_chart.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

// One value of the response's points, drawn as designed and, lighter, as cut.
struct TQuantityCurve {
    QString Name;
    double TCurvePoint::*Value;
    QColor Colour;
};

// A horizontal line the curves should stay below ("Xmax", "17 m/s"), when the response has it.
struct TQuantityLimit {
    QString Name;
    std::optional<double> (*Of)(const TResponse &response);
};

// A chart of quantities at the amplifier's power (SPL, excursion, port air velocity, group
// delay, impedance), its value axis in steps of 1, 2 or 5 times a power of ten that fit the
// plot's height, from zero for what cannot fall below it; a measurement beside them when the
// chart has a value for it.
class TQuantityChart : public TFrequencyChart {
public:
    TQuantityChart(const QString &valueTitle, const std::vector<TQuantityCurve> &curves,
        bool fromZero, const std::optional<TQuantityLimit> &limit = std::nullopt,
        double TCurvePoint::*measured = nullptr);

protected:
    void AddCurves() override;
    TChartPlan PlanCurves(
        const TResponse &response, std::span<const TComparedDesign> compared) const override;
    void StepValueAxis(TChartPlan &plan, double labelsThatFit) const override;

private:
    struct TDrawnCurve {
        double TCurvePoint::*Value;
        TCurveId Designed;
        TCurveId Cut;
    };

    std::vector<TQuantityCurve> FCurveKinds;
    std::vector<TDrawnCurve> FCurves;
    bool FFromZero;
    std::optional<TQuantityLimit> FLimit;
    std::optional<TCurveId> FLimitLine;
    double TCurvePoint::*FMeasuredValue; // the measurement's, drawn when not null
};
