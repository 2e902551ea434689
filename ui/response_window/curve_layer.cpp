/*
 * Draws a chart's curves as one graphics item from the TCurvePlot it holds. The setters pass
 * changes to the plot and ask for a repaint where needed. Each paint takes whatever UsePainted
 * left and blits it if it still matches the plot and the screen, else it draws the plot itself.
 */
#include "ui/response_window/curve_layer.h"

#include <QPainter>

#include <utility>

TCurveLayer::TCurveLayer(QGraphicsItem &chart, double lowHz, double highHz)
    : QGraphicsItem(&chart), FPlot(lowHz, highHz)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

std::size_t TCurveLayer::AddCurve(const QPen &pen)
{
    return FPlot.AddCurve(pen);
}

void TCurveLayer::ShowCurves(const std::vector<TPlannedCurve> &curves)
{
    if (FPlot.ShowCurves(curves))
        update();
}

void TCurveLayer::SetPlotArea(const QRectF &area)
{
    if (area == FPlot.PlotArea())
        return;
    // Must come before the plot changes, because the scene still needs the old boundingRect, which
    // is read from FPlot.
    prepareGeometryChange();
    FPlot.SetPlotArea(area);
    update();
}

void TCurveLayer::SetValueRange(double low, double high)
{
    if (FPlot.SetValueRange(low, high))
        update();
}

const TCurvePlot &TCurveLayer::Plot() const
{
    return FPlot;
}

const std::optional<TScreenPaint> &TCurveLayer::LastScreenPaint() const
{
    return FLastScreenPaint;
}

void TCurveLayer::UsePainted(std::optional<TPaintedCurves> painted)
{
    FPainted = std::move(painted);
}

bool TCurveLayer::PaintedAheadLast() const
{
    return FPaintedAheadLast;
}

QRectF TCurveLayer::boundingRect() const
{
    return FPlot.Bounds();
}

void TCurveLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const std::optional<TScreenPaint> screen = ScreenPaintOf(*painter);
    if (screen)
        FLastScreenPaint = screen;
    // Taken out whether or not it fits, so a stale image never waits for a later paint.
    std::optional<TPaintedCurves> painted = std::exchange(FPainted, std::nullopt);
    FPaintedAheadLast = painted && screen == painted->On && painted->Plot.PaintsAs(FPlot);
    if (!FPaintedAheadLast) {
        FPlot.Paint(*painter);
        return;
    }
    // The image holds what lies under the curves too, so only their bounds take it.
    painter->setClipRect(FPlot.Bounds());
    painter->save();
    // The image's position is in device pixels, so the item's transform must not apply to it.
    painter->resetTransform();
    painter->drawImage(painted->At, painted->Image);
    painter->restore();
    FPlot = std::move(painted->Plot); // mapped already
}
