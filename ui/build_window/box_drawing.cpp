#include "ui/build_window/box_drawing.h"

#include "construction/baffle_holes.h"
#include "response/unit_texts.h"
#include "ui/byte_text.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Room around the views for the dimension lines and their texts, in lines of the font.
constexpr double DimensionRoom = 2.5;
constexpr double DimensionOffset = 1.2;
constexpr double ViewGap = 4;

// Model mm to the drawing: x to the right, y upwards from the view's bottom left corner.
class TView {
public:
    TView(QPointF bottomLeft, double scale) : FBottomLeft(bottomLeft), FScale(scale) { }
    QPointF At(double x, double y) const
    {
        return { FBottomLeft.x() + x * FScale, FBottomLeft.y() - y * FScale };
    }
    QRectF Rect(double x, double y, double width, double height) const
    {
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

// A dimension line from a to b, its text centred over it; offset moves it away from the view.
void DrawDimension(QPainter &painter, QPointF a, QPointF b, const QString &text, QPointF offset)
{
    const QPointF from = a + offset;
    const QPointF to = b + offset;
    painter.drawLine(a, from);
    painter.drawLine(b, to);
    painter.drawLine(from, to);
    const QPointF middle = (from + to) / 2;
    const QFontMetricsF metrics(painter.font());
    const QRectF box = metrics.boundingRect(text);
    painter.save();
    painter.translate(middle);
    if (a.x() == b.x())
        painter.rotate(-90);
    painter.drawText(QPointF(-box.width() / 2, -metrics.descent() - 1), text);
    painter.restore();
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
        DrawCircle(painter, view, { cutout.X, cutout.Y, plan.Frame });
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
void DrawHoleDimensions(
    QPainter &painter, const TView &view, const TBuildPlan &plan, const TUnitChoice &units)
{
    const double left = plan.Walls.Thickness;
    const double bottom = plan.Walls.Thickness + (plan.Slot ? plan.Slot->Height : 0);
    const std::vector<TBaffleHole> holes = BaffleHoles(plan);
    const double line = QFontMetricsF(painter.font()).height();
    painter.save();
    painter.setClipRect(view.Rect(0, 0, plan.Outer.Width, plan.Outer.Height), Qt::IntersectClip);
    QPen thin = painter.pen();
    thin.setWidthF(thin.widthF() / 2);
    painter.setPen(thin);
    const std::size_t frontHoles = plan.Baffle.Cutouts.size() + (plan.Baffle.RoundPort ? 1 : 0);
    for (std::size_t i = 0; i < frontHoles && i < holes.size(); ++i) {
        const TBaffleHole &hole = holes[i];
        const QPointF centre = view.At(left + hole.FromLeft, bottom + hole.FromBottom);
        const double stack = static_cast<double>(i) * line;
        DrawDimension(painter, view.At(left, bottom + hole.FromBottom), centre,
            Dimension(hole.FromLeft, units), QPointF(0, -stack));
        DrawDimension(painter, view.At(left + hole.FromLeft, bottom), centre,
            Dimension(hole.FromBottom, units), QPointF(stack, 0));
        painter.drawText(centre + QPointF(line / 4, -line / 4),
            QStringLiteral("\u2300 ") + Dimension(hole.Diameter, units));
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
        painter.drawRect(
            view.Rect(0, cutout.Y - cutout.Diameter / 2, plan.MountingDepth, cutout.Diameter));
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

void PaintBoxDrawing(
    QPainter &painter, const QRectF &area, const TBuildPlan &plan, const TUnitChoice &units)
{
    if (!plan.Problem.empty() || !(plan.Outer.Width > 0))
        return;
    const double line = QFontMetricsF(painter.font()).height();
    const double room = DimensionRoom * line;
    const double gap = ViewGap * line;
    const double scale =
        std::min((area.width() - 2 * room - gap) / (plan.Outer.Width + plan.Outer.Depth),
            (area.height() - 2 * room) / plan.Outer.Height);
    if (!(scale > 0))
        return;
    const double bottom = area.top() + room + plan.Outer.Height * scale;
    const TView front(QPointF(area.left() + room, bottom), scale);
    const TView side(QPointF(area.left() + room + plan.Outer.Width * scale + gap, bottom), scale);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    DrawFront(painter, front, plan);
    DrawHoleDimensions(painter, front, plan, units);
    DrawSide(painter, side, plan);
    const QPointF below(0, DimensionOffset * line);
    DrawDimension(painter, front.At(0, 0), front.At(plan.Outer.Width, 0),
        Dimension(plan.Outer.Width, units), below);
    DrawDimension(painter, front.At(0, plan.Outer.Height), front.At(0, 0),
        Dimension(plan.Outer.Height, units), QPointF(-DimensionOffset * line, 0));
    DrawDimension(painter, side.At(0, 0), side.At(plan.Outer.Depth, 0),
        Dimension(plan.Outer.Depth, units), below);
    const QPointF above(0, line / 2);
    painter.drawText(front.At(0, plan.Outer.Height) - above, "Front");
    painter.drawText(side.At(0, plan.Outer.Height) - above, "Side");
    painter.restore();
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
    painter.setPen(palette().text().color());
    PaintBoxDrawing(painter, rect(), FPlan, FUnits);
}
