/*
 * A chart's child item around a TCurvePlot: the setters pass changes on and ask for a repaint only
 * when the plot's picture changes.
 */
#include "ui/response_window/curve_layer.h"

#include <QPainter>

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
    // Must precede the plot's new area: boundingRect reads the plot, and the scene needs the old
    // bounds to clear and reindex the item.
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

QRectF TCurveLayer::boundingRect() const
{
    return FPlot.Bounds();
}

void TCurveLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    FPlot.Paint(*painter);
}
