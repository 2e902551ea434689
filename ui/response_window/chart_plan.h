#pragma once

#include "ui/response_window/curve_points.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// A curve of a chart, by the order it was added in.
using TCurveId = std::size_t;

// What a chart shows of one curve: its points (frequency, value), none while hidden, whether it
// is shown, and the name its legend entry takes from the response (a compared design's), if any.
struct TPlannedCurve {
    QList<QPointF> Points;
    bool Visible = false;
    QString LegendName;
};

// What a chart shows of a response, worked out from the response, the compared designs and how
// many value labels fit, and from nothing of the chart's widgets, which the chart then applies.
struct TChartPlan {
    std::vector<TPlannedCurve> Curves; // by curve
    bool LegendBeside = false; // else below the plot
    TValueSpan Span { 0, 1 }; // what the value axis must hold
    // Vertical lines over the whole value axis, at a frequency or none.
    std::vector<std::pair<TCurveId, std::optional<double>>> Markers;
    // Frequency bands shaded behind the curves, from low to high Hz: where a measured cabin
    // holds its ends.
    std::vector<std::pair<double, double>> Shaded;
    double Low = 0; // the value axis
    double High = 1;
    double Step = 1;
};
