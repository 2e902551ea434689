#include "ui/response_window/curve_points.h"

#include <QLineSeries>

#include <algorithm>
#include <cmath>

void ReplacePoints(QLineSeries &series, const QList<QPointF> &points)
{
    if (series.points() != points)
        series.replace(points);
}

void ShowCurve(QLineSeries &series, const std::vector<TCurvePoint> &curve,
    double TCurvePoint::*value, TValueSpan &span)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const TCurvePoint &point : curve) {
        const double y = point.*value;
        if (!std::isfinite(y))
            continue;
        points.append({ point.Frequency, y });
        span.Low = std::min(span.Low, y);
        span.High = std::max(span.High, y);
    }
    ReplacePoints(series, points);
    series.setVisible(!points.isEmpty());
}
