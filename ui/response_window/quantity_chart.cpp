#include "ui/response_window/quantity_chart.h"

#include "response/response_model.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// More labels than this crowd the axis without helping anyone read it.
constexpr double MostLabels = 11;
constexpr double StepMultiples[] = { 1, 2, 5, 10 };

const QColor LimitColour(0x80, 0x80, 0x80);

} // namespace

TQuantityChart::TQuantityChart(const QString &valueTitle, const std::vector<TQuantityCurve> &curves,
    bool fromZero, const std::optional<TQuantityLimit> &limit)
    : TFrequencyChart(valueTitle), FCurveKinds(curves), FFromZero(fromZero), FLimit(limit)
{
}

void TQuantityChart::AddCurves()
{
    // In the legend, the curves as designed first, then the one entry as cut.
    for (const TQuantityCurve &curve : FCurveKinds)
        FCurves.push_back({ curve.Value, AddCurve(curve.Name, DesignedPen(curve.Colour)), 0 });
    for (std::size_t i = 0; i < FCurveKinds.size(); ++i)
        FCurves[i].Cut = AddCurve(i == 0 ? CutLegendName : FCurveKinds[i].Name + " as cut",
            CutPen(FCurveKinds[i].Colour));
    if (FLimit)
        FLimitLine = AddCurve(FLimit->Name, MarkerPen(LimitColour));
    std::vector<double TCurvePoint::*> values;
    for (const TQuantityCurve &curve : FCurveKinds)
        values.push_back(curve.Value);
    AddComparedSeries(values);
}

void TQuantityChart::DrawResponse(
    const TResponse &response, std::span<const TComparedDesign> compared)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    TValueSpan span { infinity, -infinity };
    for (const TDrawnCurve &curve : FCurves) {
        ShowCurve(curve.Designed, response.Curve, curve.Value, span);
        ShowCurve(curve.Cut, response.CutCurve, curve.Value, span);
        if (curve.Cut != FCurves.front().Cut)
            KeepOutOfLegend(curve.Cut);
    }
    ShowCompared(compared, span);
    if (FLimitLine) {
        const std::optional<double> limit = FLimit->Of(response);
        ShowLimit(*FLimitLine, limit);
        if (limit) {
            span.Low = std::min(span.Low, *limit);
            span.High = std::max(span.High, *limit);
        }
    }
    if (!(span.Low <= span.High))
        span = { 0, 1 }; // nothing drawn
    if (FFromZero)
        span.Low = std::min(span.Low, 0.0);
    FSpan = span;
    StepValueAxis();
}

void TQuantityChart::StepValueAxis()
{
    const double labels = std::clamp(LabelsThatFit(), 2.0, MostLabels);
    // A flat curve still gets an axis one unit high.
    const double range = FSpan.High > FSpan.Low ? FSpan.High - FSpan.Low : 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(range / (labels - 1))));
    double step = magnitude;
    double low = FSpan.Low;
    double high = FSpan.Low + range;
    for (const double multiple : StepMultiples) {
        step = multiple * magnitude;
        low = std::floor(FSpan.Low / step) * step;
        high = std::max(std::ceil((FSpan.Low + range) / step) * step, low + step);
        if ((high - low) / step + 1 <= labels)
            break;
    }
    SetValueRange(low, high, step);
}
