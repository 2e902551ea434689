#include "ui/build_window/box_drawing.h"

#include "construction/baffle_holes.h"
#include "response/unit_texts.h"
#include "ui/byte_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Room around the views for the dimension lines and their texts, in lines of the font.
constexpr double DimensionRoom = 2.5;
constexpr double DimensionOffset = 1.2;
constexpr double ViewGap = 4;
// How many of its own heights away from its line a dimension's text may go where it is crowded.
constexpr int DimensionLayers = 3;
// How far, in half lines, a hole's diameter may go from its centre where it is crowded.
constexpr int DiameterRings = 16;

// Model mm to the drawing: x to the right, y upwards from the view's bottom left corner.
class TView {
public:
    TView(QPointF bottomLeft, double scale) : FBottomLeft(bottomLeft), FScale(scale) { }
    QPointF At(double x, double y) const
    {
        // Paint devices count y downwards, so the height is subtracted: with the corner at (35,
        // 365) and a scale of 0.66, the point (0, 500) lands at (35, 35).
        return { FBottomLeft.x() + x * FScale, FBottomLeft.y() - y * FScale };
    }
    QRectF Rect(double x, double y, double width, double height) const
    {
        // x and y name the lower left corner in the model, but QRectF takes the upper left first,
        // so the height goes into the first point.
        return QRectF(At(x, y + height), At(x + width, y));
    }
    double Length(double millimetres) const { return millimetres * FScale; }

private:
    QPointF FBottomLeft;
    double FScale;
};

QString Dimension(double millimetres, const TUnitChoice &units)
{
    return BytesToText(LengthText(millimetres, units));
}

// The drawing's texts, each put at the first of its places where it covers none put before and
// lies within the area: long texts side by side would otherwise run into each other or be cut.
class TLabels {
public:
    TLabels(QPainter &painter, const QRectF &area)
        : FPainter(painter), FArea(area), FMetrics(painter.font(), painter.device()),
          FSpace(FMetrics.height() / 6)
    {
    }

    // The height of a line of the painter's font.
    double Line() const { return FMetrics.height(); }

    // The text's box for the painter's font, read upwards when vertical.
    QSizeF Size(const QString &text, bool vertical) const
    {
        const QSizeF size(
            std::max(FMetrics.horizontalAdvance(text), FMetrics.boundingRect(text).width()),
            FMetrics.height());
        return vertical ? size.transposed() : size;
    }

    // centres: where the text's box may go, best first; each is first moved into the area.
    // When none is free, the first: a drawing too small for its texts still shows them.
    void Draw(const QString &text, const std::vector<QPointF> &centres, bool vertical)
    {
        const QSizeF size = Size(text, vertical);
        std::optional<QRectF> chosen;
        for (const QPointF &centre : centres) {
            const QRectF box =
                Fitted(QRectF(centre - QPointF(size.width(), size.height()) / 2, size));
            if (!chosen)
                chosen = box;
            if (std::ranges::none_of(FPlaced, [&](const QRectF &placed) {
                    return placed.adjusted(-FSpace, -FSpace, FSpace, FSpace).intersects(box);
                })) {
                chosen = box;
                break;
            }
        }
        if (!chosen)
            return;
        FPlaced.push_back(*chosen);
        FPainter.save();
        // Clear of the outline the holes' lines keep to: the box was chosen to lie in the area.
        FPainter.setClipping(false);
        // The lines it lies over stop at its edge, so that it reads.
        FPainter.fillRect(*chosen, FPainter.background());
        FPainter.translate(chosen->center());
        if (vertical)
            FPainter.rotate(-90);
        const QSizeF upright = vertical ? size.transposed() : size;
        FPainter.drawText(QRectF(QPointF(-upright.width(), -upright.height()) / 2, upright),
            Qt::AlignCenter | Qt::TextDontClip, text);
        FPainter.restore();
    }

    std::vector<QRectF> Placed() const { return FPlaced; }

private:
    QRectF Fitted(QRectF box) const
    {
        box.moveLeft(std::clamp(
            box.left(), FArea.left(), std::max(FArea.left(), FArea.right() - box.width())));
        box.moveTop(std::clamp(
            box.top(), FArea.top(), std::max(FArea.top(), FArea.bottom() - box.height())));
        return box;
    }

    QPainter &FPainter;
    QRectF FArea;
    QFontMetricsF FMetrics;
    double FSpace; // kept between texts
    std::vector<QRectF> FPlaced;
};

// A dimension line from a to b, its text beside it: over its middle (left of it when vertical),
// else along it, else on its other side, else further out, wherever it covers no other text.
void DrawDimension(
    QPainter &painter, TLabels &labels, QPointF a, QPointF b, const QString &text, QPointF offset)
{
    const QPointF from = a + offset;
    const QPointF to = b + offset;
    painter.drawLine(a, from);
    painter.drawLine(b, to);
    painter.drawLine(from, to);
    const bool vertical = a.x() == b.x();
    const QSizeF size = labels.Size(text, vertical);
    const QPointF along = vertical ? QPointF(0, 1) : QPointF(1, 0);
    const QPointF across =
        vertical ? QPointF(-size.width() - 1, 0) : QPointF(0, -size.height() - 1);
    const double step = labels.Line();
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const int steps = static_cast<int>(std::ceil(length / 2 / step)) + 2;
    std::vector<QPointF> centres;
    for (int layer = 0; layer <= DimensionLayers; ++layer)
        for (const double side : { 1.0, -1.0 })
            for (int k = 0; k <= steps; ++k)
                for (const double sign : { 1.0, -1.0 })
                    centres.push_back(
                        (from + to) / 2 + sign * k * step * along + side * (layer + 0.5) * across);
    labels.Draw(text, centres, vertical);
}

void DrawCircle(QPainter &painter, const TView &view, const TCircle &circle)
{
    const double radius = view.Length(circle.Diameter / 2);
    painter.drawEllipse(view.At(circle.X, circle.Y), radius, radius);
}

void DrawFront(QPainter &painter, const TView &view, const TBuildPlan &plan)
{
    const double t = plan.Walls.Thickness;
    const QPen solid = painter.pen();
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);
    QPen dotted = solid;
    dotted.setStyle(Qt::DotLine);

    painter.drawRect(view.Rect(0, 0, plan.Outer.Width, plan.Outer.Height));
    painter.save();
    // What does not fit the box (the checks say so) stops at its outline.
    painter.setClipRect(view.Rect(0, 0, plan.Outer.Width, plan.Outer.Height), Qt::IntersectClip);
    painter.setPen(dashed);
    painter.drawRect(view.Rect(t, t, plan.Inner.Width, plan.Inner.Height));
    for (const TCircle &cutout : plan.Baffle.Cutouts) {
        painter.setPen(dotted);
        DrawCircle(painter, view, { cutout.X, cutout.Y, plan.Driver.Frame });
        painter.setPen(solid);
        DrawCircle(painter, view, cutout);
    }
    painter.setPen(solid);
    if (plan.Baffle.RoundPort)
        DrawCircle(painter, view, *plan.Baffle.RoundPort);
    if (plan.Slot)
        painter.fillRect(view.Rect(t, t, plan.Slot->Width, plan.Slot->Height), Qt::darkGray);
    painter.restore();
}

// Each hole of the front baffle dimensioned from the baffle's left and bottom edges, its
// diameter beside its centre; the lines of the holes in a row stacked so they stay apart.
void DrawHoleDimensions(QPainter &painter, TLabels &labels, const TView &view,
    const TBuildPlan &plan, const TUnitChoice &units)
{
    const auto [left, bottom] = FrontBaffleCorner(plan);
    const std::vector<TBaffleHole> holes = FrontBaffleHoles(plan);
    const double line = labels.Line();
    painter.save();
    QPen thin = painter.pen();
    thin.setWidthF(thin.widthF() / 2);
    painter.setPen(thin);
    std::vector<QPointF> centres;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const TBaffleHole &hole = holes[i];
        const QPointF centre = view.At(left + hole.FromLeft, bottom + hole.FromBottom);
        centres.push_back(centre);
        const double stack = static_cast<double>(i) * line;
        painter.save();
        // The lines stop at the outline, as the holes do; their texts go where they are free.
        painter.setClipRect(
            view.Rect(0, 0, plan.Outer.Width, plan.Outer.Height), Qt::IntersectClip);
        DrawDimension(painter, labels, view.At(left, bottom + hole.FromBottom), centre,
            Dimension(hole.FromLeft, units), QPointF(0, -stack));
        DrawDimension(painter, labels, view.At(left + hole.FromLeft, bottom), centre,
            Dimension(hole.FromBottom, units), QPointF(stack, 0));
        painter.restore();
    }
    // The diameters last: with no line to keep to, they can go round what is placed.
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const QString text = QStringLiteral("\u2300 ") + Dimension(holes[i].Diameter, units);
        const QSizeF size = labels.Size(text, false);
        const QPointF corner(size.width() / 2 + line / 4, size.height() / 2 + line / 4);
        // Nearest first, in rings of half a line around the centre.
        std::vector<QPointF> places;
        for (int ring = 0; ring <= DiameterRings; ++ring)
            for (int k = 0; k <= ring; ++k)
                for (const double down : { -1.0, 1.0 })
                    for (const double right : { 1.0, -1.0 })
                        places.push_back(centres[i] +
                            QPointF(right * (corner.x() + (ring - k) * line / 2),
                                down * (corner.y() + k * line / 2)));
        labels.Draw(text, places, false);
    }
    painter.restore();
}

void DrawSide(QPainter &painter, const TView &view, const TBuildPlan &plan)
{
    const double t = plan.Walls.Thickness;
    const double baffle = plan.Walls.DoubleBaffle ? 2 * t : t;
    const QPen solid = painter.pen();
    QPen dashed = solid;
    dashed.setStyle(Qt::DashLine);

    painter.drawRect(view.Rect(0, 0, plan.Outer.Depth, plan.Outer.Height));
    painter.save();
    painter.setClipRect(view.Rect(0, 0, plan.Outer.Depth, plan.Outer.Height), Qt::IntersectClip);
    if (plan.Walls.DoubleBaffle)
        painter.drawLine(view.At(t, 0), view.At(t, plan.Outer.Height));
    painter.setPen(dashed);
    painter.drawRect(view.Rect(baffle, t, plan.Inner.Depth, plan.Inner.Height));
    for (const TCircle &cutout : plan.Baffle.Cutouts)
        painter.drawRect(view.Rect(
            0, cutout.Y - cutout.Diameter / 2, plan.Driver.MountingDepth, cutout.Diameter));
    painter.setPen(solid);
    if (plan.Slot) {
        const TSlotPort &slot = *plan.Slot;
        painter.fillRect(view.Rect(baffle, t + slot.Height, slot.WallLength, t), Qt::darkGray);
        if (slot.RisingWallHeight > 0)
            painter.fillRect(view.Rect(baffle + plan.Inner.Depth - slot.Height - t,
                                 t + slot.Height + t, t, slot.RisingWallHeight),
                Qt::darkGray);
    } else if (plan.SidePort) {
        DrawCircle(painter, view, *plan.SidePort);
    } else if (plan.Baffle.RoundPort) {
        const TCircle &port = *plan.Baffle.RoundPort;
        painter.drawRect(
            view.Rect(0, port.Y - port.Diameter / 2, plan.RoundPortLength, port.Diameter));
    }
    painter.restore();
}

} // namespace

std::vector<QRectF> PaintBoxDrawing(
    QPainter &painter, const QRectF &area, const TBuildPlan &plan, const TUnitChoice &units)
{
    if (!plan.Problem.empty() || !(plan.Outer.Width > 0))
        return {};
    TLabels labels(painter, area);
    const double line = labels.Line();
    const double room = DimensionRoom * line;
    const double gap = ViewGap * line;
    const double scale =
        std::min((area.width() - 2 * room - gap) / (plan.Outer.Width + plan.Outer.Depth),
            (area.height() - 2 * room) / plan.Outer.Height);
    if (!(scale > 0))
        return {};
    const double bottom = area.top() + room + plan.Outer.Height * scale;
    const TView front(QPointF(area.left() + room, bottom), scale);
    const TView side(QPointF(area.left() + room + plan.Outer.Width * scale + gap, bottom), scale);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    DrawFront(painter, front, plan);
    DrawSide(painter, side, plan);
    const QPointF below(0, DimensionOffset * line);
    DrawDimension(painter, labels, front.At(0, 0), front.At(plan.Outer.Width, 0),
        Dimension(plan.Outer.Width, units), below);
    DrawDimension(painter, labels, front.At(0, plan.Outer.Height), front.At(0, 0),
        Dimension(plan.Outer.Height, units), QPointF(-DimensionOffset * line, 0));
    DrawDimension(painter, labels, side.At(0, 0), side.At(plan.Outer.Depth, 0),
        Dimension(plan.Outer.Depth, units), below);
    for (const auto &[view, title] : { std::pair { &front, "Front" }, { &side, "Side" } }) {
        const QSizeF size = labels.Size(title, false);
        const QPointF corner = view->At(0, plan.Outer.Height);
        labels.Draw(title,
            { corner + QPointF(size.width() / 2, -size.height() / 2 - line / 4),
                corner + QPointF(size.width() / 2 + line, -size.height() / 2 - line / 4) },
            false);
    }
    DrawHoleDimensions(painter, labels, front, plan, units);
    painter.restore();
    return labels.Placed();
}

TBoxDrawing::TBoxDrawing()
{
    setMinimumSize(360, 220);
}

void TBoxDrawing::ShowPlan(const TBuildPlan &plan, const TUnitChoice &units)
{
    FPlan = plan;
    FUnits = units;
    update();
}

void TBoxDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setBackground(palette().base());
    painter.setPen(palette().text().color());
    PaintBoxDrawing(painter, rect(), FPlan, FUnits);
}
