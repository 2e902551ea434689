/*
 * Cuts a measured cabin curve down to its bass part and carries it to text and back. Writing
 * trusts the curve it is given, while reading checks each pair as it goes and gives up the whole
 * text at the first bad one, so a caller never gets part of a curve.
 */
#include "response/cabin_points.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr double BassLowHz = 10;
constexpr double BassHighHz = 200;

void AppendNumber(std::string &text, double value)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion cannot run out of room.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}

// The whole of text as one finite double, or nothing.
std::optional<double> Number(std::string_view text)
{
    double value = 0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check turns down trailing characters such as "20Hz"; from_chars also reads "inf" and
    // "nan", which only the finite check stops.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<TMeasuredPoint> PointOf(std::string_view pair)
{
    // The split is at the first colon, so in "20:6:1" the level would be "6:1", which Number
    // refuses.
    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<double> frequency = Number(pair.substr(0, colon));
    const std::optional<double> level = Number(pair.substr(colon + 1));
    if (!frequency || !level || !(*frequency > 0))
        return std::nullopt;
    return TMeasuredPoint { *frequency, *level, std::nullopt };
}

} // namespace

TMeasuredCurve CabinCurveToKeep(const TMeasuredCurve &curve)
{
    const std::vector<TMeasuredPoint> &points = curve.Points;
    std::size_t first = 0;
    // Relies on increasing frequencies; a curve that starts above 10 Hz keeps its first point.
    while (first + 1 < points.size() && points[first + 1].Frequency <= BassLowHz)
        ++first;
    std::size_t last = first;
    while (last + 1 < points.size() && points[last].Frequency < BassHighHz)
        ++last;
    const std::size_t span = last - first;
    TMeasuredCurve kept;
    if (points.empty())
        return kept;
    // With n points kept, the i-th is the one i·span/(n − 1) along: first and last included.
    const std::size_t count = std::min(span + 1, MostCabinPoints);
    kept.Points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A single point would divide by zero. With span 3999 and count 2000, i = 1 gives
        // 3999/1999 = 2 and i = 1999 gives 3999, the last.
        const std::size_t at = count == 1 ? first : first + i * span / (count - 1);
        kept.Points.push_back({ points[at].Frequency, points[at].LevelDb, std::nullopt });
    }
    return kept;
}

std::string CabinPointsText(const TMeasuredCurve &curve)
{
    std::string text;
    for (const TMeasuredPoint &point : curve.Points) {
        if (!text.empty())
            text += ' ';
        AppendNumber(text, point.Frequency);
        text += ':';
        AppendNumber(text, point.LevelDb);
    }
    return text;
}

std::optional<TMeasuredCurve> ParseCabinPoints(std::string_view text)
{
    TMeasuredCurve curve;
    while (!text.empty()) {
        const std::size_t begin = text.find_first_not_of(' ');
        if (begin == std::string_view::npos)
            break;
        text.remove_prefix(begin);
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::optional<TMeasuredPoint> point = PointOf(text.substr(0, end));
        text.remove_prefix(end);
        // The size is tested before adding, so point 2001 fails the text; a repeated frequency
        // fails too.
        if (!point || curve.Points.size() == MostCabinPoints ||
            (!curve.Points.empty() && !(point->Frequency > curve.Points.back().Frequency)))
            return std::nullopt;
        curve.Points.push_back(*point);
    }
    if (!CoversTheBass(curve.Points))
        return std::nullopt;
    return curve;
}
