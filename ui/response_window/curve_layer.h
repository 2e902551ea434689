#pragma once

#include "ui/response_window/axis_dashes.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

// The curves of one chart, painted by one item over its plot area. Qt Charts' line series work
// out each curve's outline for hit tests at every new point and stroke it one painter call a
// segment, which cost three times all the rest of a redraw while the user typed. Here a curve's
// points are mapped to the plot once after they, the plot area or the value range change, take
// no part in hit tests, and a solid curve goes to the painter as one call of all its segments:
// the raster engine draws those as the line series' segments were drawn, each a thick line of its
// own, much faster than it strokes the outline of a polyline. A dashed curve of more than one
// segment is stroked as one polyline, as the line series stroke it, for its dashes run on from
// segment to segment. A dashed line along an axis (a marker, a limit) goes to a screen at a scale
// of one as an image of the pixels the engine gives it (axis_dashes.h).
class TCurveLayer : public QGraphicsItem {
public:
    // On the chart's plot area, whose log frequency axis runs from lowHz to highHz.
    TCurveLayer(QGraphicsItem &chart, double lowHz, double highHz);

    // Hidden until it has points; returns the index the other calls take.
    std::size_t AddCurve(const QPen &pen);
    // Paints again only when the points are new: (frequency, value) each.
    void SetPoints(std::size_t curve, const QList<QPointF> &points);
    void SetVisible(std::size_t curve, bool visible);
    void SetPlotArea(const QRectF &area);
    void SetValueRange(double low, double high);

    const QList<QPointF> &Points(std::size_t curve) const;
    const QPen &Pen(std::size_t curve) const;
    bool IsVisible(std::size_t curve) const;
    // Where the curve is painted, in the chart's coordinates.
    QPolygonF Drawn(std::size_t curve) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    struct TCurve {
        QPen Pen;
        QList<QPointF> Points;
        bool Visible = false;
        QPolygonF Drawn;
        QList<QLineF> Segments; // on the screen, of a solid curve or a single segment
        // On a screen at a scale of one, of a dashed line along an axis, and the painter's
        // translation they were made for.
        std::optional<TDashPixels> Dashes;
        std::optional<QPointF> DashesOrigin;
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
