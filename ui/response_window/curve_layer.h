#pragma once

#include "ui/response_window/curve_plot.h"

#include <QGraphicsItem>
#include <QPen>
#include <QRectF>

#include <cstddef>
#include <optional>
#include <vector>

// The curves of one chart (curve_plot.h), painted by one item over its plot area, taking no part
// in hit tests. A paint on a screen may blit curves painted ahead on another thread instead, when
// they paint what the layer holds, on the same device and transform.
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
    // The last paint on a screen, none before one.
    const std::optional<TScreenPaint> &LastScreenPaint() const;
    // For the next paint only.
    void UsePainted(std::optional<TPaintedCurves> painted);
    // Whether the last paint blitted curves painted ahead.
    bool PaintedAheadLast() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    TCurvePlot FPlot;
    std::optional<TScreenPaint> FLastScreenPaint;
    std::optional<TPaintedCurves> FPainted;
    bool FPaintedAheadLast = false;
};
