#pragma once

#include "response/measured_curve.h"

#include <optional>
#include <utility>
#include <vector>

// A curve of (frequency in Hz, level in dB) pairs, without phase, as a test writes it.
inline TMeasuredCurve CurveOf(const std::vector<std::pair<double, double>> &pairs)
{
    TMeasuredCurve curve;
    for (const auto &[frequency, level] : pairs)
        curve.Points.push_back({ frequency, level, std::nullopt });
    return curve;
}
