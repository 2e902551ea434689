#pragma once

#include "ui/response_window/chart_plan.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstddef>
#include <vector>

// The curves of one chart over its plot area, and how they are painted. Qt Charts' line series work
// out each curve's outline for hit tests at every new point and stroke it one painter call a
// segment, which cost three times all the rest of a redraw while the user typed. Here a curve's
// points are mapped to the plot once after they, the plot area or the value range change, and a
// solid curve goes to the painter as one call of all its segments: the raster engine draws those as
// the line series' segments were drawn, each a thick line of its own, much faster than it strokes
// the outline of a polyline. A dashed curve of more than one segment is stroked as one polyline, as
// the line series stroke it, for its dashes run on from segment to segment; on the screen without
// the points its line passes anyway, for the engine strokes each dash piece by piece.
class TCurvePlot {
public:
    // A log frequency axis from lowHz to highHz.
    TCurvePlot(double lowHz, double highHz);

    // Hidden until it has points; returns the index the other calls take.
    std::size_t AddCurve(const QPen &pen);
    // Each returns whether what is painted changed. Points: (frequency, value) each.
    bool SetPoints(std::size_t curve, const QList<QPointF> &points);
    bool SetVisible(std::size_t curve, bool visible);
    // The curves' points and which are visible, by curve.
    bool ShowCurves(const std::vector<TPlannedCurve> &curves);
    bool SetPlotArea(const QRectF &area);
    bool SetValueRange(double low, double high);

    const QList<QPointF> &Points(std::size_t curve) const;
    const QPen &Pen(std::size_t curve) const;
    bool IsVisible(std::size_t curve) const;
    const QRectF &PlotArea() const;
    // Where the curve is painted, in the chart's coordinates.
    QPolygonF Drawn(std::size_t curve) const;
    // What the curves may paint: the plot area and a pixel round it.
    QRectF Bounds() const;

    // The visible curves, clipped to Bounds.
    void Paint(QPainter &painter);

private:
    struct TCurve {
        QPen Pen;
        QList<QPointF> Points;
        bool Visible = false;
        QPolygonF Drawn;
        QPolygonF OnScreen; // without the points a line on the screen passes anyway
        QList<QLineF> Segments; // on the screen, of a solid curve or a single segment
        bool Mapped = false;
    };

    void Remap();
    // log10 of the frequency, looked up in FGrid from at on (the point's index there or past
    // it), worked out only for a frequency the grid does not hold.
    double LogFrequency(double hertz, std::size_t &at) const;

    double FLogLowHz;
    double FDecades;
    QRectF FPlotArea;
    double FLow = 0;
    double FHigh = 1;
    std::vector<TCurve> FCurves;
    // The frequencies of the curve with the most points, rising, and their log10: the curves
    // share the response's frequencies, some leaving out a few, so each is mapped without a
    // log10 a point.
    std::vector<double> FGrid;
    std::vector<double> FGridLogs;
};
