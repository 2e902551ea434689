#pragma once

#include "response/curve_point.h"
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

// A curve of a chart, by the order it was added in.
using TCurveId = std::size_t;

// One quantity of the response over its frequencies: a log axis from ResponseLowHz to
// ResponseHighHz labelled at the values a builder reads off, a value axis at the left and the
// legend below. The curves are made once; new data replaces their points in one go, and the
// value axis is touched only when its range or steps change, so a data change repaints the
// curves without laying the chart out again. The chart's layer draws the curves; each has a line
// series without points that gives it its entry in the legend. Saved designs compared with the
// open one are drawn dashed, each in a colour of its own under its name, their curves as
// designed only. The axes and curves are made when the chart is first drawn, so that a chart in a
// tab never viewed costs the window's first open little more than its empty view.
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
    virtual void DrawResponse(
        const TResponse &response, std::span<const TComparedDesign> compared) = 0;
    virtual void StepValueAxis() = 0;

    void drawBackground(QPainter *painter, const QRectF &rect) override;

    TCurveId AddCurve(const QString &name, const QPen &pen);
    QValueAxis &ValueAxis() const;
    // How many value labels the plot's height has room for, each whole.
    double LabelsThatFit() const;
    void SetValueRange(double low, double high, double step);
    // Draws value over the curve's frequencies, leaving out what is not finite, widens span by
    // what it draws, and hides the curve (and its legend entry) when nothing is left.
    void ShowCurve(TCurveId id, const std::vector<TCurvePoint> &curve, double TCurvePoint::*value,
        TValueSpan &span);
    // A vertical line at frequency over the value axis's range, hidden when off the plot.
    void ShowMarker(TCurveId marker, const std::optional<double> &frequency);
    // A horizontal line at value across the plot, hidden without one.
    void ShowLimit(TCurveId limit, const std::optional<double> &value);
    // Leaves a curve out of the legend; run it again after the curve was shown, which shows its
    // legend entry too.
    void KeepOutOfLegend(TCurveId id);
    // Makes the compared designs' curves of these values, the first in the legend with the
    // design's name, the others dashed otherwise; run once, after the chart's own curves.
    void AddComparedSeries(const std::vector<double TCurvePoint::*> &values);
    // Draws each compared design's curves in its colour, hides the colours no design has, and
    // widens span by what it draws.
    void ShowCompared(std::span<const TComparedDesign> compared, TValueSpan &span);

private:
    void AddAxes();
    void SetVisible(TCurveId id, bool visible);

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
    std::vector<double TCurvePoint::*> FComparedValues;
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
