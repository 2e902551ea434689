#include "ui/response_window/curve_layer.h"

#include <QPainter>

#include <cmath>

namespace {

// A curve along an edge of the plot, as a limit at the top of the value axis, shows whole; one
// that leaves the plot stops within the width of its pen.
constexpr double EdgeMarginPx = 1;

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
    for (std::size_t index = 0; index < FCurves.size(); ++index) {
        TCurve &curve = FCurves[index];
        if (!curve.Visible)
            continue;
        // One segment has no dashes to run on.
        const bool asSegments = curve.Pen.style() == Qt::SolidLine || curve.Points.size() == 2;
        if (!curve.Mapped) {
            curve.Drawn = Drawn(index);
            curve.Segments.clear();
            for (qsizetype point = 1; asSegments && point < curve.Drawn.size(); ++point)
                curve.Segments.append({ curve.Drawn[point - 1], curve.Drawn[point] });
            curve.Mapped = true;
        }
        painter->setPen(curve.Pen);
        if (asSegments)
            painter->drawLines(curve.Segments);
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
