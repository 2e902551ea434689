#pragma once

#include "ui/response_window/curve_plot.h"

#include <QGraphicsItem>
#include <QPen>
#include <QRectF>

#include <cstddef>
#include <vector>

// The curves of one chart (curve_plot.h), painted by one item over its plot area, taking no part
// in hit tests.
class TCurveLayer : public QGraphicsItem {
public:
    // On the chart's plot area, whose log frequency axis runs from lowHz to highHz.
    TCurveLayer(QGraphicsItem &chart, double lowHz, double highHz);

    // Hidden until it has points; returns the index the other calls take.
    std::size_t AddCurve(const QPen &pen);
    // Paints again only when what is shown is new.
    void ShowCurves(const std::vector<TPlannedCurve> &curves);
    void SetPlotArea(const QRectF &area);
    void SetValueRange(double low, double high);

    const TCurvePlot &Plot() const;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TCurvePlot FPlot;
};
