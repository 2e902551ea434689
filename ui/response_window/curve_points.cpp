/*
 * Turns a response's curve into the points one chart line draws, and tells from the response's
 * flags whether a quantity was worked out; both pick the quantity by member pointer, so the charts
 * share the same two functions.
 */
#include "ui/response_window/curve_points.h"

#include "response/response_model.h"

#include <algorithm>
#include <cmath>

QList<QPointF> CurvePoints(
    const std::vector<TCurvePoint> &curve, double TCurvePoint::*value, TValueSpan &span)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const TCurvePoint &point : curve) {
        const double y = point.*value;
        // Tested before the span is widened, for one infinite value would leave the axis without
        // an end.
        if (!std::isfinite(y))
            continue;
        points.append({ point.Frequency, y });
        // A span of 0 to 10 given 4 and 12 becomes 0 to 12.
        span.Low = std::min(span.Low, y);
        span.High = std::max(span.High, y);
    }
    return points;
}

bool HoldsValue(const TResponse &response, double TCurvePoint::*value)
{
    if (response.Curve.empty())
        return false;
    if (value == &TCurvePoint::SplDb || value == &TCurvePoint::SplInCarDb)
        return response.Has.Spl;
    if (value == &TCurvePoint::ExcursionMm)
        return response.Has.Excursion;
    if (value == &TCurvePoint::PortVelocity)
        return response.Has.PortVelocity;
    if (value == &TCurvePoint::ImpedanceOhm)
        return response.Has.Impedance;
    return true;
}
