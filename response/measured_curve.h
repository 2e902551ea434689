#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A measurement file is a few hundred lines of text: anything far beyond is no such file.
inline constexpr std::size_t MaxMeasuredCurveBytes = std::size_t { 1 } << 20;

struct TMeasuredPoint {
    double Frequency; // Hz, above 0
    double LevelDb;
    std::optional<double> PhaseDeg; // when the file has a third column
};

// The points in increasing frequency, all finite, at least 2 of them between 10 and 200 Hz.
struct TMeasuredCurve {
    std::vector<TMeasuredPoint> Points;
};

// Whether at least 2 of the points lie between 10 and 200 Hz, as a curve's must.
bool CoversTheBass(const std::vector<TMeasuredPoint> &points);

// Text of frequency and level lines, and optionally phase, as measurement programs export it:
// blank lines and lines beginning with '*', '#', ';' or an ASCII letter are comments; the
// columns are parted by blanks (spaces, tabs), a comma or a semicolon; a decimal comma reads
// when the line's columns are not parted by commas. A UTF-8 byte order mark and CR LF are read.
// Throws TFileError "Cannot read <fileName>: line <n> does not read: '<line>'" (the line cut to
// 40 bytes), with ": frequencies must increase" or ": the lines before have <k> columns" when
// that is why; "Cannot read <fileName>: fewer than 2 points between 10 and 200 Hz"; and
// "Cannot read <fileName>: the file is larger than 1 MiB".
TMeasuredCurve ParseMeasuredCurve(std::string_view text, const std::string &fileName);

// The file's content, parsed as above. Throws TFileError as ReadRegularFile does too.
TMeasuredCurve ReadMeasuredCurve(const std::string &fileName);

// The level at hertz: linear in dB over log10 frequency between the points, the nearest end's
// level outside them.
double MeasuredGainAt(const TMeasuredCurve &curve, double hertz);

// The same for many frequencies: the points' logarithms are worked out once, and each answer is
// MeasuredGainAt's to the bit.
class TMeasuredGain {
public:
    explicit TMeasuredGain(TMeasuredCurve curve);

    double At(double hertz) const;
    const TMeasuredCurve &Curve() const { return FCurve; }

private:
    TMeasuredCurve FCurve;
    std::vector<double> FLogFrequencies; // log10 of each point's
};
