#pragma once

#include "ui/response_window/axis_dashes.h"
#include "ui/response_window/chart_plan.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct TResponse;

// The curves of one chart over its plot area, and how they are painted: a value that a worker
// thread may copy and paint ahead of the window. Qt Charts' line series work out each curve's
// outline for hit tests at every new point and stroke it one painter call a segment, which cost
// three times all the rest of a redraw while the user typed. Here a curve's points are mapped to
// the plot once after they, the plot area or the value range change, and a solid curve goes to
// the painter as one call of all its segments: the raster engine draws those as the line series'
// segments were drawn, each a thick line of its own, much faster than it strokes the outline of a
// polyline. A dashed curve of more than one segment is stroked as one polyline, as the line
// series stroke it, for its dashes run on from segment to segment. A dashed line along an axis (a
// marker, a limit) goes to a screen at a scale of one as an image of the pixels the engine gives
// it (axis_dashes.h).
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
    bool HasValueRange(double low, double high) const;
    // Where the curve is painted, in the chart's coordinates.
    QPolygonF Drawn(std::size_t curve) const;
    // What the curves may paint: the plot area and a pixel round it.
    QRectF Bounds() const;
    // Whether the other paints the same pixels: the same curves shown, with the same points and
    // pens, over the same plot area and value range.
    bool PaintsAs(const TCurvePlot &other) const;

    // The visible curves, clipped to Bounds.
    void Paint(QPainter &painter);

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

// A paint on a screen at a scale of one, which curves painted ahead can stand in for: its world
// transform and hints, and the format of the image it paints on.
struct TScreenPaint {
    QTransform World;
    QPainter::RenderHints Hints;
    QImage::Format Format;

    bool operator==(const TScreenPaint &) const = default;
};

// The painter's paint, when it is one on a screen at a scale of one: the raster engine on an
// image (a window's backing store), translated only. Print, SVG and pictures are not.
std::optional<TScreenPaint> ScreenPaintOf(const QPainter &painter);

// Curves painted ahead of a screen paint, on a copy of what lies under them: the plot painted,
// and the image of its bounds, whose top left is At on the screen paint's device, over which
// background.
struct TPaintedCurves {
    TCurvePlot Plot;
    QImage Image;
    QPoint At;
    TScreenPaint On;
    qint64 BackgroundKey = 0; // the cacheKey of the background painted over
};

// The plot painted as on, over a copy of background's pixels under the plot's bounds, background
// an opaque image of the device's size in on's format: the pixels the screen gets from the
// background and the curves over it. Only the bounds are copied: the rest is as much again.
TPaintedCurves PaintedAhead(TCurvePlot plot, const QImage &background, const TScreenPaint &on);

// What a chart paints of a response, worked out on a worker thread; nothing when it cannot be
// painted ahead.
using TCurvesAhead = std::function<std::optional<TPaintedCurves>(const TResponse &response)>;
