#pragma once

#include "response/curve_point.h"
#include "response/measured_curve.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TDesignSheet;

// Where the level chart matches a measurement to the model unless the user says otherwise.
inline constexpr double DefaultMatchHz = 80;

// The frequency the user typed, read with the sheet's ParseNumber: DefaultMatchHz when empty,
// and when it does not read or lies outside 10 to 200 Hz, with the sentence that says so:
// "Correct the matching frequency to match the measurement: 'x' is not a valid floating point
// value", "The matching frequency must be 10 to 200 Hz to match the measurement".
struct TMatchFrequency {
    double Hertz = DefaultMatchHz;
    std::string Problem;
};
TMatchFrequency ReadMatchFrequency(const TDesignSheet &sheet, const std::string &text);

// A measured response drawn beside the model's curves, from its points between ResponseLowHz
// and ResponseHighHz: InCarDb is its level moved to meet the model's in-car level at matchHz
// (ResponseLowHz to ResponseHighHz), for the level chart; SplDb its level as measured, for the
// SPL chart; every other value NaN, so that no other curve draws it. Empty without a model curve.
std::vector<TCurvePoint> MeasuredOverlay(
    const TMeasuredCurve &measured, const std::vector<TCurvePoint> &model, double matchHz);

// The model's in-car level at hertz, linear in dB over log frequency between its points;
// nothing outside them.
std::optional<double> InCarLevelAt(const std::vector<TCurvePoint> &model, double hertz);
