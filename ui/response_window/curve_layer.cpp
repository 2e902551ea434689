#include "ui/response_window/curve_layer.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

// A curve along an edge of the plot, as a limit at the top of the value axis, shows whole; one
// that leaves the plot stops within the width of its pen.
constexpr double EdgeMarginPx = 1;

// How far a solid curve's line on the screen may pass from a point it leaves out: a twentieth of
// its pen, which no eye sees (the image differs only in the shading of the joints), and five of
// six segments go, where the curve runs nearly straight. Print and SVG, which may be enlarged,
// get every point.
constexpr double ScreenSimplifyingPx = 0.1;

double DistanceFromLine(const QPointF &point, const QLineF &line)
{
    const QPointF along = line.p2() - line.p1();
    const QPointF offset = point - line.p1();
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return std::hypot(offset.x(), offset.y());
    return std::abs(along.x() * offset.y() - along.y() * offset.x()) / length;
}

// The segments of the polyline through drawn, without the points that lie within tolerance of
// the segment that passes them (Douglas and Peucker's simplification).
QList<QLineF> SimplifiedSegments(const QPolygonF &drawn, double tolerance)
{
    QList<QLineF> segments;
    if (drawn.size() < 2)
        return segments;
    std::vector<bool> kept(static_cast<std::size_t>(drawn.size()), false);
    kept.front() = true;
    kept.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans { { 0, drawn.size() - 1 } };
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QLineF chord(drawn[first], drawn[last]);
        double farthest = tolerance;
        qsizetype split = first;
        for (qsizetype point = first + 1; point < last; ++point)
            if (const double distance = DistanceFromLine(drawn[point], chord);
                distance > farthest) {
                farthest = distance;
                split = point;
            }
        if (split != first) {
            kept[static_cast<std::size_t>(split)] = true;
            spans.push_back({ first, split });
            spans.push_back({ split, last });
        }
    }
    qsizetype from = 0;
    for (qsizetype point = 1; point < drawn.size(); ++point)
        if (kept[static_cast<std::size_t>(point)]) {
            segments.append({ drawn[from], drawn[point] });
            from = point;
        }
    return segments;
}

} // namespace

TCurveLayer::TCurveLayer(QGraphicsItem &chart, double lowHz, double highHz)
    : QGraphicsItem(&chart), FLogLowHz(std::log10(lowHz)), FDecades(std::log10(highHz / lowHz))
{
    setAcceptedMouseButtons(Qt::NoButton);
}

std::size_t TCurveLayer::AddCurve(const QPen &pen)
{
    TCurve curve;
    curve.Pen = pen;
    FCurves.push_back(curve);
    return FCurves.size() - 1;
}

void TCurveLayer::SetPoints(std::size_t curve, const QList<QPointF> &points)
{
    TCurve &changed = FCurves.at(curve);
    if (changed.Points == points)
        return;
    changed.Points = points;
    changed.Mapped = false;
    if (changed.Visible)
        update();
}

void TCurveLayer::SetVisible(std::size_t curve, bool visible)
{
    TCurve &changed = FCurves.at(curve);
    if (changed.Visible == visible)
        return;
    changed.Visible = visible;
    update();
}

void TCurveLayer::SetPlotArea(const QRectF &area)
{
    if (area == FPlotArea)
        return;
    prepareGeometryChange();
    FPlotArea = area;
    Remap();
}

void TCurveLayer::SetValueRange(double low, double high)
{
    if (low == FLow && high == FHigh)
        return;
    FLow = low;
    FHigh = high;
    Remap();
}

const QList<QPointF> &TCurveLayer::Points(std::size_t curve) const
{
    return FCurves.at(curve).Points;
}

const QPen &TCurveLayer::Pen(std::size_t curve) const
{
    return FCurves.at(curve).Pen;
}

bool TCurveLayer::IsVisible(std::size_t curve) const
{
    return FCurves.at(curve).Visible;
}

QPolygonF TCurveLayer::Drawn(std::size_t curve) const
{
    const double xScale = FPlotArea.width() / FDecades;
    const double yScale = FPlotArea.height() / (FHigh - FLow);
    QPolygonF drawn;
    drawn.reserve(FCurves.at(curve).Points.size());
    for (const QPointF &point : FCurves[curve].Points)
        drawn.append({ FPlotArea.left() + (std::log10(point.x()) - FLogLowHz) * xScale,
            FPlotArea.bottom() - (point.y() - FLow) * yScale });
    return drawn;
}

QRectF TCurveLayer::boundingRect() const
{
    return FPlotArea.adjusted(-EdgeMarginPx, -EdgeMarginPx, EdgeMarginPx, EdgeMarginPx);
}

void TCurveLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setClipRect(boundingRect());
    const bool onScreen = painter->paintEngine()->type() == QPaintEngine::Raster;
    for (std::size_t index = 0; index < FCurves.size(); ++index) {
        TCurve &curve = FCurves[index];
        if (!curve.Visible)
            continue;
        // One segment has no dashes to run on.
        const bool asSegments = curve.Pen.style() == Qt::SolidLine || curve.Points.size() == 2;
        if (!curve.Mapped) {
            curve.Drawn = Drawn(index);
            curve.Segments =
                asSegments ? SimplifiedSegments(curve.Drawn, ScreenSimplifyingPx) : QList<QLineF>();
            curve.Mapped = true;
        }
        painter->setPen(curve.Pen);
        if (asSegments && onScreen)
            painter->drawLines(curve.Segments);
        else if (asSegments)
            painter->drawLines(SimplifiedSegments(curve.Drawn, 0));
        else
            painter->drawPolyline(curve.Drawn);
    }
}

void TCurveLayer::Remap()
{
    for (TCurve &curve : FCurves)
        curve.Mapped = false;
    update();
}
