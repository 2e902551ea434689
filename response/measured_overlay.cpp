/*
 * Lays a measured curve over the model's by moving it up or down as a whole. ReadMatchFrequency
 * settles the frequency at which the two should meet, InCarLevelAt reads the model there, and
 * MeasuredOverlay adds the difference to each point it keeps.
 */
#include "response/measured_overlay.h"

#include "response/response_model.h"
#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "sheet/field_names.h"

#include <algorithm>
#include <cmath>
#include <limits>

TMatchFrequency ReadMatchFrequency(const TDesignSheet &sheet, const std::string &text)
{
    constexpr std::string_view Name = "the matching frequency";
    constexpr std::string_view Purpose = "to match the measurement";
    if (TDesignSheet::FieldIsEmpty(text))
        return {};
    TExtended hertz = 0;
    try {
        hertz = sheet.ParseNumber(text);
    } catch (const TSheetError &error) {
        // Not swallowed: the sheet's message goes into the sentence beside the figures.
        return { DefaultMatchHz, CorrectSentence(Name, Purpose, error.what()) };
    }
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(hertz >= ResponseLowHz && hertz <= ResponseHighHz))
        return { DefaultMatchHz,
            "The matching frequency must be 10 to 200 Hz " + std::string(Purpose) };
    return { static_cast<double>(hertz), "" };
}

std::optional<double> InCarLevelAt(const std::vector<TCurvePoint> &model, double hertz)
{
    if (model.empty() || !(hertz >= model.front().Frequency && hertz <= model.back().Frequency))
        return std::nullopt;
    // The first point strictly above hertz, which needs model in increasing frequency. The range
    // check rules out begin(), so above - 1 exists, and leaves end() only for hertz at the last
    // point.
    const auto above = std::ranges::upper_bound(model, hertz, {}, &TCurvePoint::Frequency);
    if (above == model.end())
        return model.back().InCarDb;
    const TCurvePoint &low = *(above - 1);
    const TCurvePoint &high = *above;
    // The base of the logarithm cancels: 40 Hz between points at 20 and 80 Hz gives ln 2 / ln 4 =
    // 0.5.
    const double t = std::log(hertz / low.Frequency) / std::log(high.Frequency / low.Frequency);
    return std::lerp(low.InCarDb, high.InCarDb, t);
}

std::vector<TCurvePoint> MeasuredOverlay(
    const TMeasuredCurve &measured, const std::vector<TCurvePoint> &model, double matchHz)
{
    const std::optional<double> modelLevel = InCarLevelAt(model, matchHz);
    if (!modelLevel)
        return {};
    // With the model at 6 dB and the measurement at 92 dB at matchHz, shift is -86, and a measured
    // 95 dB is drawn at 9.
    const double shift = *modelLevel - MeasuredGainAt(measured, matchHz);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<TCurvePoint> overlay;
    for (const TMeasuredPoint &point : measured.Points)
        if (point.Frequency >= static_cast<double>(ResponseLowHz) &&
            point.Frequency <= static_cast<double>(ResponseHighHz))
            overlay.push_back({ point.Frequency, none, point.LevelDb + shift, point.LevelDb, none,
                none, none, none, none });
    return overlay;
}
