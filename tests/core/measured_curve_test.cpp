/*
 * Checks how a measured response is read from text or from disk, and how a gain is then taken from
 * it. Tables of cases pass text through ParseMeasuredCurve and compare either the points or the
 * whole error message, so a change of wording fails here as surely as a change of value. The disk
 * cases repeat a few of these through ReadMeasuredCurve, where the path takes the place of the
 * name. The gain cases build their curves directly and hold TMeasuredGain to the results of
 * MeasuredGainAt.
 */
#include "response/measured_curve.h"
#include "sheet/errors.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The points a file must give, phase and all.
void ExpectPoints(const TMeasuredCurve &curve, const std::vector<TMeasuredPoint> &expected)
{
    // The sizes must agree before the loop, which indexes both lists by the expected count. A
    // failed ASSERT returns from this helper only, so the caller goes on to its next case.
    ASSERT_EQ(curve.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared without a tolerance: the text must become the same double as the literal in the
        // table, so "15E-1" has to give exactly 1.5.
        EXPECT_EQ(curve.Points[i].Frequency, expected[i].Frequency);
        EXPECT_EQ(curve.Points[i].LevelDb, expected[i].LevelDb);
        // Both sides are optional, so a missing phase equals only a missing phase: 0 degrees
        // reported where the file gave none fails.
        EXPECT_EQ(curve.Points[i].PhaseDeg, expected[i].PhaseDeg);
    }
}

TEST(MeasuredCurveReader, ReadsFilesAsMeasurementProgramsWriteThem)
{
    // One expected result for the files that differ only in form; rows with a phase or other
    // frequencies bring their own list.
    const std::vector<TMeasuredPoint> twoPoints { { 20, 1.5, std::nullopt },
        { 40, -2, std::nullopt } };
    const struct {
        const char *Name;
        std::string Text;
        std::vector<TMeasuredPoint> Points;
    } cases[] = {
        { "comments of each kind",
            "* by hand\n# mic at the driver seat\n; 1/24 octave\n"
            "Freq(Hz) SPL(dB)\n\n20 1.5\nnote between\n40 -2\n",
            twoPoints },
        { "spaces, several and around", "  20   1.5  \n40 -2", twoPoints },
        { "tabs", "20\t1.5\n40\t\t-2\n", twoPoints },
        { "commas", "20,1.5\n40,-2\n", twoPoints },
        { "commas with blanks", "20, 1.5\n40 ,-2\n", twoPoints },
        { "semicolons", "20;1.5\n40 ; -2\n", twoPoints },
        { "decimal comma with spaces", "20,0 1,5\n40 -2,0\n", twoPoints },
        { "decimal comma with tabs", "20\t1,5\n40\t-2\n", twoPoints },
        { "decimal comma with semicolons", "20;1,5\n40,0;-2\n", twoPoints },
        { "exponents and signs", "+2e1 15E-1\n4.0E+1 -2.\n", twoPoints },
        { "CR LF", "Hz dB\r\n20 1.5\r\n\r\n40 -2\r\n", twoPoints },
        { "a byte order mark",
            "\xEF\xBB\xBF"
            "20 1.5\n40 -2\n",
            twoPoints },
        { "a byte order mark before a comment", "\xEF\xBB\xBF* header\r\n20 1.5\r\n40 -2\r\n",
            twoPoints },
        { "three columns", "20 1.5 -90\n40 -2 45,5\n", { { 20, 1.5, -90 }, { 40, -2, 45.5 } } },
        { "three columns by commas", "20,1.5,-90\n40,-2,0\n", { { 20, 1.5, -90 }, { 40, -2, 0 } } },
        // A comma beside a blank parts the columns, so every comma on the line does.
        { "commas beside blanks part every comma", "20, 1,5\n40, -2,0\n",
            { { 20, 1, 5 }, { 40, -2, 0 } } },
        // Points outside 10 to 200 Hz are kept: the gain is held at the ends beyond them.
        { "a wide range", "5 0\n20 1.5\n200 -2\n20000 -30\n",
            { { 5, 0, std::nullopt }, { 20, 1.5, std::nullopt }, { 200, -2, std::nullopt },
                { 20000, -30, std::nullopt } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectPoints(ParseMeasuredCurve(c.Text, "cabin.txt"), c.Points);
    }
}

TEST(MeasuredCurveReader, RefusesWhatDoesNotReadNamingTheFileAndTheLine)
{
    const std::string prefix = "Cannot read cabin.txt: ";
    // Only points inside the band count towards the two: 40, 300 and 1000 Hz are three points, but
    // one in the band. The message has no line number, as it judges the whole file.
    const std::string tooFew = prefix + "fewer than 2 points between 10 and 200 Hz";
    // In the last row, 10 bytes of points and MaxMeasuredCurveBytes - 9 of filler make one byte
    // over the limit. The text would read otherwise, so only its size can refuse it.
    const std::string tooLarge = prefix + "the file is larger than 1 MiB";
    const struct {
        const char *Name;
        // A std::string, because the row of control bytes holds a NUL. Its explicit length of 12
        // keeps the NUL and the line end after it, where a plain literal would be cut short.
        std::string Text;
        std::string Message;
    } cases[] = {
        { "decreasing frequencies", "20 1\n40 2\n30 3\n",
            prefix + "line 3 does not read: '30 3': frequencies must increase" },
        { "a repeated frequency", "20 1\n20 2\n",
            prefix + "line 2 does not read: '20 2': frequencies must increase" },
        { "one point", "# one\n40 1\n", tooFew },
        { "one point in the bass", "40 1\n300 2\n1000 3\n", tooFew },
        { "no points", "* header only\r\n", tooFew },
        { "an empty file", "", tooFew },
        { "text in the numbers", "20 1\n\n# x\n\n\n\n40,0 abc\n",
            prefix + "line 7 does not read: '40,0 abc'" },
        { "a unit after the number", "20 1dB\n40 2\n", prefix + "line 1 does not read: '20 1dB'" },
        { "NaN", "20 1\n40 nan\n", prefix + "line 2 does not read: '40 nan'" },
        { "NaN frequency", "NaN 1\n20 1\n40 nan\n", prefix + "line 3 does not read: '40 nan'" },
        { "infinity", "20 1\n40 -inf\n", prefix + "line 2 does not read: '40 -inf'" },
        { "beyond a double", "20 1\n40 1e400\n", prefix + "line 2 does not read: '40 1e400'" },
        { "a signed exponent without digits", "20 1\n40 2E-\n",
            prefix + "line 2 does not read: '40 2E-'" },
        { "an exponent without digits", "20 1e\n40 2\n", prefix + "line 1 does not read: '20 1e'" },
        { "zero frequency", "0 1\n20 1\n40 2\n", prefix + "line 1 does not read: '0 1'" },
        { "a negative frequency", "-20 1\n40 2\n", prefix + "line 1 does not read: '-20 1'" },
        { "one column", "20\n40 2\n", prefix + "line 1 does not read: '20'" },
        { "four columns", "20 1 2 3\n", prefix + "line 1 does not read: '20 1 2 3'" },
        { "an empty column", "20;;1\n40;2\n", prefix + "line 1 does not read: '20;;1'" },
        { "a comma at the end", "20,1,\n40,2\n", prefix + "line 1 does not read: '20,1,'" },
        { "a comma first", ",20,1\n40,2\n", prefix + "line 1 does not read: ',20,1'" },
        { "both decimal marks", "20,5 1.5\n40 2\n", prefix + "line 1 does not read: '20,5 1.5'" },
        { "a phase column that comes and goes", "20 1 90\n40 2\n",
            prefix + "line 2 does not read: '40 2': the lines before have 3 columns" },
        { "a phase column that appears", "20 1\n40 2 90\n",
            prefix + "line 2 does not read: '40 2 90': the lines before have 2 columns" },
        { "line numbers with CR LF", "Hz dB\r\n20 1\r\n\r\n40 x\r\n",
            prefix + "line 4 does not read: '40 x'" },
        { "a byte order mark in the middle",
            "20 1\n\xEF\xBB\xBF"
            "40 2\n",
            prefix +
                "line 2 does not read: '\xEF\xBB\xBF"
                "40 2'" },
        // 40 bytes shown: "40 " and 37 digits.
        { "a long line", "20 1\n40 " + std::string(60, '1') + "x\n",
            prefix + "line 2 does not read: '40 " + std::string(37, '1') + "...'" },
        // The cut falls inside "é" (2 bytes at 39 and 40): it is left out whole.
        { "a long line cut before a character", "40 " + std::string(36, '1') + "\xC3\xA9 x\n",
            prefix + "line 1 does not read: '40 " + std::string(36, '1') + "...'" },
        { "control bytes", std::string("20 1\n40\x01 2\x00\n", 12),
            prefix + "line 2 does not read: '40? 2?'" },
        { "10 MB", std::string(10'000'000, '#'), tooLarge },
        { "a byte beyond 1 MiB", "20 1\n40 2\n" + std::string(MaxMeasuredCurveBytes - 9, '#'),
            tooLarge },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The returned curve is dropped, as only the error matters here. The whole message is
        // compared: name, line number, quoted line and any reason after it.
        EXPECT_EQ(FileErrorOf([&] { ParseMeasuredCurve(c.Text, "cabin.txt"); }), c.Message);
    }
}

TEST(MeasuredCurveReader, ReadsUpToTheLimit)
{
    // 10 bytes of points and MaxMeasuredCurveBytes - 10 of filler come to exactly the limit, which
    // is still allowed. The filler is a single comment without a line end.
    const std::string text = "20 1\n40 2\n" + std::string(MaxMeasuredCurveBytes - 10, '#');
    ExpectPoints(ParseMeasuredCurve(text, "cabin.txt"),
        { { 20, 1, std::nullopt }, { 40, 2, std::nullopt } });
}

using TMeasuredCurveFileTest = TTemporaryFolderTest;

TEST_F(TMeasuredCurveFileTest, ReadsTheFileAndRefusesOneTooLargeByName)
{
    const struct {
        const char *Name;
        std::string Text;
        std::string Message; // empty when it reads
    } cases[] = {
        { "small.txt", "20 1.5\r\n40 -2\r\n", "" },
        { "huge.txt", std::string(10'000'000, '1'),
            "Cannot read " + PathOf("huge.txt") + ": the file is larger than 1 MiB" },
        { "bad.txt", "20 1\n40 x\n",
            "Cannot read " + PathOf("bad.txt") + ": line 2 does not read: '40 x'" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The file must be there before either call below. Each row has its own name, so none
        // reads what another wrote.
        WriteBytes(PathOf(c.Name), c.Text);
        if (c.Message.empty()) {
            ExpectPoints(ReadMeasuredCurve(PathOf(c.Name)),
                { { 20, 1.5, std::nullopt }, { 40, -2, std::nullopt } });
            continue;
        }
        // The message must hold the path as it was passed, not the bare name, hence PathOf in the
        // table too.
        EXPECT_EQ(FileErrorOf([&] { ReadMeasuredCurve(PathOf(c.Name)); }), c.Message);
    }
}

TEST_F(TMeasuredCurveFileTest, AMissingFileIsNamed)
{
    // EXPECT_THROW checks only the type, so the inner catch checks the text.
    EXPECT_THROW(
        {
            try {
                ReadMeasuredCurve(PathOf("none.txt"));
            } catch (const TFileError &error) {
                EXPECT_EQ(std::string(error.what()), "Cannot open file " + PathOf("none.txt"));
                // Passed on for EXPECT_THROW to see; swallowed here, the test would fail for want
                // of an exception.
                throw;
            }
        },
        TFileError);
}

// 20 Hz 6 dB, 40 Hz 0 dB, 80 Hz −3 dB: each span is one octave, so t = log2(f/f_low).
TEST(MeasuredCurveGain, IsLinearInLevelOverLogFrequencyAndHeldAtTheEnds)
{
    const TMeasuredCurve curve { { { 20, 6, std::nullopt }, { 40, 0, std::nullopt },
        { 80, -3, std::nullopt } } };
    const struct {
        double Hertz;
        double Db;
    } cases[] = {
        { 1, 6 }, // held below the first point
        { 10, 6 },
        { 20, 6 },
        { 20 * std::sqrt(2.0), 3 }, // t = 0.5: 6 − 6 · 0.5
        { 30, 2.4902249956730627 }, // t = log2 1.5 = 0.5849625: 6 − 6 · 0.5849625
        { 40, 0 },
        { 50, -0.965784284662087 }, // t = log2 1.25 = 0.3219281: −3 · 0.3219281
        { 60, -1.7548875021634687 }, // t = log2 1.5 = 0.5849625: −3 · 0.5849625
        { 80, -3 },
        { 200, -3 }, // held above the last point
        { 0, 6 }, // no logarithm of 0 or below: the first point's level
        { -5, 6 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Hertz);
        // The tolerance leaves room for rounding in the logarithms, but not for interpolation over
        // plain frequency, which would give 3 dB at 30 Hz instead of 2.49.
        EXPECT_NEAR(MeasuredGainAt(curve, c.Hertz), c.Db, 1e-12);
    }
}

// With no points there is no end level to hold, so both ways must answer 0 dB.
TEST(MeasuredCurveGain, NoCurveAddsNothing)
{
    EXPECT_EQ(MeasuredGainAt(TMeasuredCurve {}, 50), 0);
    EXPECT_EQ(TMeasuredGain(TMeasuredCurve {}).At(50), 0);
}

// Its logarithms worked out once, it must still give the function's value exactly, or the
// in-car F3 would depend on which of them asked.
TEST(MeasuredCurveGain, TheObjectGivesTheFunctionsGainToTheBit)
{
    TMeasuredCurve curve;
    // About 129 points from 9.7 to roughly 391 Hz, their levels swinging within 20 dB of zero,
    // give spans of many slopes.
    for (double f = 9.7; f < 400; f *= 1.0293)
        curve.Points.push_back({ f, 20 * std::sin(f / 7), std::nullopt });
    // The last span is as narrow as doubles allow. The logarithms of its two ends can round to the
    // same value, so a division by their difference is put to the test.
    curve.Points.push_back({ std::nextafter(curve.Points.back().Frequency, 1e9), 3, std::nullopt });
    const TMeasuredGain gain(curve);
    // The steps are finer than the spacing of the points, about four to a span, and run past both
    // ends of the curve.
    for (double f = 1; f < 1000; f *= 1.0071)
        EXPECT_EQ(gain.At(f), MeasuredGainAt(curve, f)) << f;
    // The points themselves are where one span gives way to the next, and the steps above would
    // hardly land on them.
    for (const TMeasuredPoint &point : curve.Points)
        EXPECT_EQ(gain.At(point.Frequency), MeasuredGainAt(curve, point.Frequency));
}

} // namespace
