#pragma once

#include "response/curve_point.h"

#include <QList>
#include <QPointF>

#include <vector>

struct TResponse;

// The values a chart's curves reach, for its value axis.
struct TValueSpan {
    double Low;
    double High;
};

// Value over the curve's frequencies, leaving out what is not finite; widens span by what it
// gives.
QList<QPointF> CurvePoints(
    const std::vector<TCurvePoint> &curve, double TCurvePoint::*value, TValueSpan &span);

// Whether the response's curve holds this value: the levels and the group delay come with every
// curve, the rest only with the inputs they need (TResponse::Has).
bool HoldsValue(const TResponse &response, double TCurvePoint::*value);
