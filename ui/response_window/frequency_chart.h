#pragma once

#include "response/curve_point.h"
#include "ui/response_window/chart_plan.h"
#include "ui/response_window/compared_design.h"
#include "ui/response_window/curve_points.h"

#include <QBrush>
#include <QChartView>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class QAbstractAxis;
class QColor;
class QLineSeries;
class QValueAxis;
class TCurveLayer;
struct TResponse;

// One quantity of the response over its frequencies: a log axis from ResponseLowHz to
// ResponseHighHz labelled at the values a builder reads off, a value axis at the left and the
// legend below. The curves are made once; new data replaces their points in one go, and the
// value axis is touched only when its range or steps change, so a data change repaints the
// curves without laying the chart out again. The chart's layer draws the curves; each has a line
// series without points that gives it its entry in the legend. What a response shows is worked
// out as a plan of its own (chart_plan.h), apart from the chart's widgets.
// Saved designs compared with the open one are drawn dashed, each in a colour of its own under its
// name, their curves as designed only; a sealed box of the same drivers in a dash-dot line of its
// own. The axes and curves are made when the chart is first drawn,
// so that a chart in a tab never viewed costs the window's first open little more than its empty
// view.
class TFrequencyChart : public QChartView {
public:
    // A curve as the chart shows it: its legend entry's series, its points (frequency, value),
    // where they are painted in the chart's coordinates, its pen and whether it is shown.
    struct TShownCurve {
        QLineSeries *Legend;
        QList<QPointF> Points;
        QPolygonF Drawn;
        QPen Pen;
        bool Visible;
    };

    explicit TFrequencyChart(const QString &valueTitle);

    // Makes the axes and curves the first time. compared: at most MostComparedDesigns.
    void ShowResponse(const TResponse &response, std::span<const TComparedDesign> compared);
    // Steps the value axis as finely as the plot's height lets every label show; run it when the
    // plot area changes size. Nothing before the chart was first drawn.
    void FitValueAxis();

    // The curve whose legend entry has this name, if any.
    std::optional<TShownCurve> ShownCurve(const QString &name) const;

protected:
    // The chart's own curves, made once, after the axes.
    virtual void AddCurves() = 0;
    // The plan's curves, span and markers for the response (NewPlan gives them all hidden).
    virtual TChartPlan PlanCurves(
        const TResponse &response, std::span<const TComparedDesign> compared) const = 0;
    // The plan's value axis for its span, with room for labelsThatFit labels.
    virtual void StepValueAxis(TChartPlan &plan, double labelsThatFit) const = 0;

    void drawBackground(QPainter *painter, const QRectF &rect) override;

    // inLegend: whether the legend has an entry for it when it shows.
    TCurveId AddCurve(const QString &name, const QPen &pen, bool inLegend = true);
    // Every curve hidden, the span as given.
    TChartPlan NewPlan(const TValueSpan &span) const;
    // Plans value over the curve's frequencies, leaving out what is not finite, widens the
    // plan's span by what it draws, and hides the curve when nothing is left.
    static void PlanCurve(TChartPlan &plan, TCurveId id, const std::vector<TCurvePoint> &curve,
        double TCurvePoint::*value);
    // A horizontal line at value across the plot, hidden without one, within the span.
    static void PlanLimit(TChartPlan &plan, TCurveId limit, const std::optional<double> &value);
    // The measurement beside the curves (TResponse::Measured), dotted, of this value.
    TCurveId AddMeasuredCurve(double TCurvePoint::*value);
    // Plans it, and shades where the measured cabin holds its ends.
    void PlanMeasurements(TChartPlan &plan, const TResponse &response) const;
    // The sealed box beside the curves (TResponse::Sealed) in a line of its own, of these
    // values, the first in the legend under the response's name for it; run once.
    void AddSealedSeries(const std::vector<double TCurvePoint::*> &values);
    // Plans it; a value it lacks (NaN) stays hidden.
    void PlanSealed(TChartPlan &plan, const TResponse &response) const;
    // Makes the compared designs' curves of these values, the first in the legend with the
    // design's name, the others dashed otherwise; run once, after the chart's own curves.
    void AddComparedSeries(const std::vector<double TCurvePoint::*> &values);
    // Plans each compared design's curves in its colour, hides the colours no design has, and
    // widens the span by what it draws.
    void PlanCompared(TChartPlan &plan, std::span<const TComparedDesign> compared) const;

private:
    void AddAxes();
    // How many value labels the plot's height has room for, each whole.
    double LabelsThatFit() const;
    // The plan's value axis, and its markers over it.
    void Step(TChartPlan &plan, double labelsThatFit) const;
    TChartPlan Plan(const TResponse &response, std::span<const TComparedDesign> compared,
        double labelsThatFit) const;
    void Apply(const TChartPlan &plan);
    void SetValueRange(double low, double high, double step);
    QString FValueTitle;
    QAbstractAxis *FFrequencyAxis = nullptr;
    QValueAxis *FValueAxis = nullptr; // made with the axes: none until first drawn
    QBrush FBackground;
    QPen FGridPen;
    QPen FMinorGridPen;
    QPen FFrequencyLinePen; // the axes' own lines and ticks
    QPen FValueLinePen;
    TCurveLayer *FLayer = nullptr; // made with the axes
    std::vector<QLineSeries *> FLegendSeries; // by curve
    std::vector<bool> FInLegend; // by curve
    TChartPlan FPlan; // the one shown
    std::vector<double TCurvePoint::*> FComparedValues;
    std::optional<std::pair<TCurveId, double TCurvePoint::*>> FMeasured;
    std::vector<std::pair<TCurveId, double TCurvePoint::*>> FSealed; // by value
    // By compared design's colour, then by value.
    std::array<std::vector<TCurveId>, MostComparedDesigns> FComparedCurves;
};

// The as-cut curves of a chart share one legend entry, the first's: the legend has no room for
// one each, and their colours pair them with their curves as designed.
inline const QString CutLegendName = QStringLiteral("As cut");

// The pens of the curves: as designed, and as cut, the same colour lighter and thinner.
QPen DesignedPen(const QColor &colour);
QPen CutPen(const QColor &colour);
QPen MarkerPen(const QColor &colour);
// A compared design's pen: its colour, dashed for its first value, dotted for the others.
QPen ComparedPen(std::size_t colour, std::size_t value);
QPen MeasuredPen();
// The sealed box's: a long dash and a dot for its first value, and two dots for the others; long
// dashes, for each dash costs a stroke of its own.
QPen SealedPen(std::size_t value);
