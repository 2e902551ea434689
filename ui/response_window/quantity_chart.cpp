/*
 * Draws quantities of the response as pairs of curves, as designed and as cut, and chooses a value
 * axis with round steps for them. AddCurves has to run first, since it records the curve ids
 * PlanCurves works with. PlanCurves gathers the span of what it draws into the plan, and
 * StepValueAxis turns that span into the axis's ends and step.
 */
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
    bool fromZero, const std::optional<TQuantityLimit> &limit, double TCurvePoint::*measured)
    : TFrequencyChart(valueTitle), FCurveKinds(curves), FFromZero(fromZero), FLimit(limit),
      FMeasuredValue(measured)
{
}

void TQuantityChart::AddCurves()
{
    // In the legend, the curves as designed first, then the one entry as cut.
    for (const TQuantityCurve &curve : FCurveKinds)
        FCurves.push_back({ curve.Value, AddCurve(curve.Name, DesignedPen(curve.Colour)), 0 });
    for (std::size_t i = 0; i < FCurveKinds.size(); ++i)
        FCurves[i].Cut = AddCurve(i == 0 ? CutLegendName : FCurveKinds[i].Name + " as cut",
            CutPen(FCurveKinds[i].Colour), i == 0);
    if (FLimit)
        FLimitLine = AddCurve(FLimit->Name, MarkerPen(LimitColour));
    if (FMeasuredValue)
        AddMeasuredCurve(FMeasuredValue);
    std::vector<double TCurvePoint::*> values;
    for (const TQuantityCurve &curve : FCurveKinds)
        values.push_back(curve.Value);
    AddComparedSeries(values);
    AddSealedSeries(values);
}

TChartPlan TQuantityChart::PlanCurves(
    const TResponse &response, std::span<const TComparedDesign> compared) const
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Starts inside out, so that the first value drawn sets both ends.
    TChartPlan plan = NewPlan({ infinity, -infinity });
    for (const TDrawnCurve &curve : FCurves) {
        PlanCurve(plan, curve.Designed, response.Curve, curve.Value);
        PlanCurve(plan, curve.Cut, response.CutCurve, curve.Value);
    }
    PlanCompared(plan, compared);
    PlanSealed(plan, response);
    if (FMeasuredValue)
        PlanMeasurements(plan, response);
    if (FLimitLine)
        PlanLimit(plan, *FLimitLine, FLimit->Of(response));
    // The negated test holds for a span still inside out and for NaN ends alike.
    if (!(plan.Span.Low <= plan.Span.High))
        plan.Span = { 0, 1 }; // nothing drawn
    if (FFromZero)
        plan.Span.Low = std::min(plan.Span.Low, 0.0);
    return plan;
}

void TQuantityChart::StepValueAxis(TChartPlan &plan, double labelsThatFit) const
{
    // At least two labels, so that the division by labels - 1 below is never by zero.
    const double labels = std::clamp(labelsThatFit, 2.0, MostLabels);
    const TValueSpan &span = plan.Span;
    // A flat curve still gets an axis one unit high.
    const double range = span.High > span.Low ? span.High - span.Low : 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(range / (labels - 1))));
    // Takes the first step whose labels fit. For 0 to 23 with 6 labels, steps of 1 and 2 need 24
    // and 13, while 5 gives 0 to 25 with just 6. Rounding outwards can cost a label, so 1 to 24
    // with 5 labels goes on to 10, which stays even where it does not fit.
    for (const double multiple : StepMultiples) {
        plan.Step = multiple * magnitude;
        plan.Low = std::floor(span.Low / plan.Step) * plan.Step;
        plan.High =
            std::max(std::ceil((span.Low + range) / plan.Step) * plan.Step, plan.Low + plan.Step);
        if ((plan.High - plan.Low) / plan.Step + 1 <= labels)
            break;
    }
}
