#pragma once

#include "response/curve_point.h"

#include <QList>
#include <QPointF>

#include <vector>

class QLineSeries;
struct TResponse;

// The values a chart's curves reach, for its value axis.
struct TValueSpan {
    double Low;
    double High;
};

// Gives series these points in one go, and does nothing when it has them already: the same
// points again would still redraw it.
void ReplacePoints(QLineSeries &series, const QList<QPointF> &points);

// Draws value over the curve's frequencies, leaving out what is not finite, widens span by what
// it draws, and hides the series (and its legend entry) when nothing is left.
void ShowCurve(QLineSeries &series, const std::vector<TCurvePoint> &curve,
    double TCurvePoint::*value, TValueSpan &span);

// Whether the response's curve holds this value: the levels and the group delay come with every
// curve, the rest only with the inputs they need (TResponse::Has).
bool HoldsValue(const TResponse &response, double TCurvePoint::*value);
