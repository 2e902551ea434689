#include "response/measured_curve.h"

#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/number_parse.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Enough to recognise the line in a message box, not a whole binary file's worth.
constexpr std::size_t ShownLineBytes = 40;
constexpr std::size_t MostColumns = 3;

// By hand rather than isalpha, so that the C locale does not decide.
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsCommentOrBlank(std::string_view line)
{
    return line.empty() || line.front() == '*' || line.front() == '#' || line.front() == ';' ||
        IsAsciiLetter(line.front());
}

bool PartsColumnsBesideComma(char c)
{
    return IsBlank(c) || c == ';';
}

// Commas part the columns when one stands beside a blank or a semicolon, or when nothing else
// parts them: "40,12.5", "40, 12.5". Otherwise they are decimal commas: "40,0 12,5".
bool CommasPartColumns(std::string_view line)
{
    if (line.find(',') == std::string_view::npos)
        return false;
    if (line.find_first_of(" \t;") == std::string_view::npos)
        return true;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == ',' &&
            ((i > 0 && PartsColumnsBesideComma(line[i - 1])) ||
                (i + 1 < line.size() && PartsColumnsBesideComma(line[i + 1]))))
            return true;
    return false;
}

// The columns of a trimmed line, parted by runs of blanks with at most one comma (when commas
// part them) or semicolon: two marks in a run stand for an empty column, which does not read.
std::optional<std::vector<std::string_view>> Columns(std::string_view line, bool commasPart)
{
    const auto isMark = [commasPart](char c) { return c == ';' || (commasPart && c == ','); };
    std::vector<std::string_view> columns;
    std::size_t i = 0;
    while (true) {
        const std::size_t begin = i;
        while (i < line.size() && !IsBlank(line[i]) && !isMark(line[i]))
            ++i;
        if (i == begin || columns.size() == MostColumns)
            return std::nullopt;
        columns.push_back(line.substr(begin, i - begin));
        if (i == line.size())
            return columns;
        std::size_t marks = 0;
        for (; i < line.size() && (IsBlank(line[i]) || isMark(line[i])); ++i)
            marks += isMark(line[i]) ? 1 : 0;
        if (marks > 1)
            return std::nullopt;
    }
}

// The column as a number (ParseStrictDecimalNumber); nothing when it does not read.
std::optional<double> Number(std::string_view column, char decimalSeparator)
{
    try {
        return ParseStrictDecimalNumber(column, decimalSeparator);
    } catch (const TSheetError &) {
        // The caller names the whole line rather than the column.
        return std::nullopt;
    }
}

// The point on a data line, when each of its columns reads and the frequency is above 0.
std::optional<TMeasuredPoint> PointOf(std::string_view line)
{
    const bool commasPart = CommasPartColumns(line);
    const char decimalSeparator =
        !commasPart && line.find(',') != std::string_view::npos ? ',' : '.';
    const std::optional<std::vector<std::string_view>> columns = Columns(line, commasPart);
    if (!columns || columns->size() < 2)
        return std::nullopt;
    std::vector<double> values;
    for (std::string_view column : *columns) {
        const std::optional<double> value = Number(column, decimalSeparator);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    if (!(values[0] > 0))
        return std::nullopt;
    TMeasuredPoint point { values[0], values[1], std::nullopt };
    if (values.size() == MostColumns)
        point.PhaseDeg = values[2];
    return point;
}

// The line as the message shows it: cut on a character's first byte, control bytes as '?'.
std::string Shown(std::string_view line)
{
    std::string shown(line.substr(0, ShownLineBytes));
    if (line.size() > ShownLineBytes) {
        while (!shown.empty() && (static_cast<unsigned char>(line[shown.size()]) & 0xC0) == 0x80)
            shown.pop_back();
        shown += "...";
    }
    for (char &c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

TFileError CannotRead(const std::string &fileName, const std::string &why)
{
    return TFileError("Cannot read " + fileName + ": " + why);
}

TFileError LineDoesNotRead(
    const std::string &fileName, std::size_t number, std::string_view line, const std::string &why)
{
    return CannotRead(
        fileName, "line " + std::to_string(number) + " does not read: '" + Shown(line) + "'" + why);
}

TFileError TooLarge(const std::string &fileName)
{
    return CannotRead(fileName, "the file is larger than 1 MiB");
}

} // namespace

bool CoversTheBass(const std::vector<TMeasuredPoint> &points)
{
    const auto inBass = [](const TMeasuredPoint &point) {
        return point.Frequency >= 10 && point.Frequency <= 200;
    };
    return std::count_if(points.begin(), points.end(), inBass) >= 2;
}

TMeasuredCurve ParseMeasuredCurve(std::string_view text, const std::string &fileName)
{
    if (text.size() > MaxMeasuredCurveBytes)
        throw TooLarge(fileName);
    text = WithoutByteOrderMark(text);

    TMeasuredCurve curve;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = TrimBlanks(line);
        if (IsCommentOrBlank(line))
            continue;

        const std::optional<TMeasuredPoint> point = PointOf(line);
        if (!point)
            throw LineDoesNotRead(fileName, number, line, "");
        if (!curve.Points.empty()) {
            const TMeasuredPoint &before = curve.Points.back();
            if (point->Frequency <= before.Frequency)
                throw LineDoesNotRead(fileName, number, line, ": frequencies must increase");
            if (point->PhaseDeg.has_value() != before.PhaseDeg.has_value())
                throw LineDoesNotRead(fileName, number, line,
                    ": the lines before have " + std::to_string(before.PhaseDeg ? 3 : 2) +
                        " columns");
        }
        curve.Points.push_back(*point);
    }

    if (!CoversTheBass(curve.Points))
        throw CannotRead(fileName, "fewer than 2 points between 10 and 200 Hz");
    return curve;
}

TMeasuredCurve ReadMeasuredCurve(const std::string &fileName)
{
    // Named here for what it is; ReadRegularFile would only say that it cannot open it.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fileName, error);
    if (!error && size > MaxMeasuredCurveBytes)
        throw TooLarge(fileName);
    return ParseMeasuredCurve(ReadRegularFile(fileName, MaxMeasuredCurveBytes), fileName);
}

namespace {

// logOf(i): log10 of the i-th point's frequency.
template<typename TLogOf>
double GainAt(const std::vector<TMeasuredPoint> &points, double hertz, const TLogOf &logOf)
{
    // No curve adds nothing.
    if (points.empty())
        return 0;
    if (!(hertz > points.front().Frequency))
        return points.front().LevelDb;
    if (hertz >= points.back().Frequency)
        return points.back().LevelDb;
    const auto above = std::upper_bound(points.begin(), points.end(), hertz,
        [](double frequency, const TMeasuredPoint &point) { return frequency < point.Frequency; });
    const auto high = static_cast<std::size_t>(above - points.begin());
    const std::size_t low = high - 1;
    const double span = logOf(high) - logOf(low);
    // Two frequencies a rounding apart have one logarithm.
    if (!(span > 0))
        return points[low].LevelDb;
    const double t = std::clamp((std::log10(hertz) - logOf(low)) / span, 0.0, 1.0);
    // std::lerp, unlike low + t·(high − low), cannot overflow between finite levels.
    return std::lerp(points[low].LevelDb, points[high].LevelDb, t);
}

} // namespace

double MeasuredGainAt(const TMeasuredCurve &curve, double hertz)
{
    const std::vector<TMeasuredPoint> &points = curve.Points;
    return GainAt(
        points, hertz, [&points](std::size_t i) { return std::log10(points[i].Frequency); });
}

TMeasuredGain::TMeasuredGain(TMeasuredCurve curve) : FCurve(std::move(curve))
{
    FLogFrequencies.reserve(FCurve.Points.size());
    for (const TMeasuredPoint &point : FCurve.Points)
        FLogFrequencies.push_back(std::log10(point.Frequency));
}

double TMeasuredGain::At(double hertz) const
{
    return GainAt(FCurve.Points, hertz, [this](std::size_t i) { return FLogFrequencies[i]; });
}
