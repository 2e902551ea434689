#include "ui/response_window/curve_plot.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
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

// The point between first and last farthest from the chord that joins them, and how far: the one
// with the largest cross product with the chord, its length divided out once. A chord of no
// length measures from its ends.
std::pair<qsizetype, double> FarthestFromChord(
    const QPolygonF &drawn, qsizetype first, qsizetype last)
{
    const QPointF chord = drawn[last] - drawn[first];
    const double length = std::hypot(chord.x(), chord.y());
    qsizetype farthest = first;
    double largest = 0;
    for (qsizetype point = first + 1; point < last; ++point) {
        const QPointF offset = drawn[point] - drawn[first];
        const double measure = length == 0
            ? std::hypot(offset.x(), offset.y())
            : std::abs(chord.x() * offset.y() - chord.y() * offset.x());
        if (measure > largest) {
            largest = measure;
            farthest = point;
        }
    }
    return { farthest, length == 0 ? largest : largest / length };
}

// The polyline through drawn without the points that lie within tolerance of the segment that
// passes them (Douglas and Peucker's simplification).
QPolygonF Simplified(const QPolygonF &drawn, double tolerance)
{
    if (drawn.size() < 3)
        return drawn;
    std::vector<bool> kept(static_cast<std::size_t>(drawn.size()), false);
    kept.front() = true;
    kept.back() = true;
    std::vector<std::pair<qsizetype, qsizetype>> spans { { 0, drawn.size() - 1 } };
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const auto [split, distance] = FarthestFromChord(drawn, first, last);
        if (split != first && distance > tolerance) {
            kept[static_cast<std::size_t>(split)] = true;
            spans.push_back({ first, split });
            spans.push_back({ split, last });
        }
    }
    QPolygonF simplified;
    for (qsizetype point = 0; point < drawn.size(); ++point)
        if (kept[static_cast<std::size_t>(point)])
            simplified.append(drawn[point]);
    return simplified;
}

// The polyline's segments, each a line of its own.
QList<QLineF> Segments(const QPolygonF &polyline)
{
    QList<QLineF> segments;
    for (qsizetype point = 1; point < polyline.size(); ++point)
        segments.append({ polyline[point - 1], polyline[point] });
    return segments;
}

} // namespace

TCurvePlot::TCurvePlot(double lowHz, double highHz)
    : FLogLowHz(std::log10(lowHz)), FDecades(std::log10(highHz / lowHz))
{
}

std::size_t TCurvePlot::AddCurve(const QPen &pen)
{
    TCurve curve;
    curve.Pen = pen;
    FCurves.push_back(curve);
    return FCurves.size() - 1;
}

bool TCurvePlot::SetPoints(std::size_t curve, const QList<QPointF> &points)
{
    TCurve &changed = FCurves.at(curve);
    if (changed.Points == points)
        return false;
    changed.Points = points;
    changed.Mapped = false;
    if (static_cast<std::size_t>(points.size()) > FGrid.size() &&
        std::ranges::is_sorted(points, {}, &QPointF::x)) {
        FGrid.clear();
        FGridLogs.clear();
        for (const QPointF &point : points) {
            FGrid.push_back(point.x());
            FGridLogs.push_back(std::log10(point.x()));
        }
    }
    return changed.Visible;
}

bool TCurvePlot::SetVisible(std::size_t curve, bool visible)
{
    TCurve &changed = FCurves.at(curve);
    if (changed.Visible == visible)
        return false;
    changed.Visible = visible;
    return true;
}

bool TCurvePlot::ShowCurves(const std::vector<TPlannedCurve> &curves)
{
    bool changed = false;
    for (std::size_t curve = 0; curve < curves.size(); ++curve) {
        changed = SetPoints(curve, curves[curve].Points) || changed;
        changed = SetVisible(curve, curves[curve].Visible) || changed;
    }
    return changed;
}

bool TCurvePlot::SetPlotArea(const QRectF &area)
{
    if (area == FPlotArea)
        return false;
    FPlotArea = area;
    Remap();
    return true;
}

bool TCurvePlot::SetValueRange(double low, double high)
{
    if (low == FLow && high == FHigh)
        return false;
    FLow = low;
    FHigh = high;
    Remap();
    return true;
}

const QList<QPointF> &TCurvePlot::Points(std::size_t curve) const
{
    return FCurves.at(curve).Points;
}

const QPen &TCurvePlot::Pen(std::size_t curve) const
{
    return FCurves.at(curve).Pen;
}

bool TCurvePlot::IsVisible(std::size_t curve) const
{
    return FCurves.at(curve).Visible;
}

const QRectF &TCurvePlot::PlotArea() const
{
    return FPlotArea;
}

QPolygonF TCurvePlot::Drawn(std::size_t curve) const
{
    const double xScale = FPlotArea.width() / FDecades;
    const double yScale = FPlotArea.height() / (FHigh - FLow);
    QPolygonF drawn;
    drawn.reserve(FCurves.at(curve).Points.size());
    std::size_t at = 0;
    for (const QPointF &point : FCurves[curve].Points)
        drawn.append({ FPlotArea.left() + (LogFrequency(point.x(), at) - FLogLowHz) * xScale,
            FPlotArea.bottom() - (point.y() - FLow) * yScale });
    return drawn;
}

double TCurvePlot::LogFrequency(double hertz, std::size_t &at) const
{
    while (at < FGrid.size() && FGrid[at] < hertz)
        ++at;
    return at < FGrid.size() && FGrid[at] == hertz ? FGridLogs[at] : std::log10(hertz);
}

QRectF TCurvePlot::Bounds() const
{
    return FPlotArea.adjusted(-EdgeMarginPx, -EdgeMarginPx, EdgeMarginPx, EdgeMarginPx);
}

void TCurvePlot::Paint(QPainter &painter)
{
    painter.setClipRect(Bounds());
    const bool onScreen = painter.paintEngine()->type() == QPaintEngine::Raster;
    for (std::size_t index = 0; index < FCurves.size(); ++index) {
        TCurve &curve = FCurves[index];
        if (!curve.Visible)
            continue;
        // One segment has no dashes to run on.
        const bool asSegments = curve.Pen.style() == Qt::SolidLine || curve.Points.size() == 2;
        if (!curve.Mapped) {
            curve.Drawn = Drawn(index);
            curve.OnScreen = Simplified(curve.Drawn, ScreenSimplifyingPx);
            curve.Segments = asSegments ? Segments(curve.OnScreen) : QList<QLineF>();
            curve.Mapped = true;
        }
        painter.setPen(curve.Pen);
        if (asSegments && onScreen)
            painter.drawLines(curve.Segments);
        else if (asSegments)
            painter.drawLines(Segments(Simplified(curve.Drawn, 0)));
        else
            painter.drawPolyline(onScreen ? curve.OnScreen : curve.Drawn);
    }
}

void TCurvePlot::Remap()
{
    for (TCurve &curve : FCurves)
        curve.Mapped = false;
}
