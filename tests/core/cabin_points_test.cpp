/*
 * Checks the curve of cabin gain over frequency: its text of "Hz:dB" pairs, its trimming to the
 * bass, and its making from two measurements. The text must read back to the same doubles, since
 * the tests compare at a tolerance of 0. Trimming comes before writing, because the reader refuses
 * a text of more than MostCabinPoints points. The gain itself is the in-car level less the
 * near-field level, shifted so that the top of the bass sits at 0 dB.
 */
#include "response/cabin_points.h"
#include "response/near_field_cabin.h"
#include "sheet/errors.h"
#include "tests/core/measured_points.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using TPair = std::pair<double, double>; // Hz, dB

// Frequencies must match exactly; the tolerance is for levels alone, and 0 asks for the identical
// value. A point that carries a phase fails, so every caller also checks that phase is absent.
void ExpectPairs(const TMeasuredCurve &curve, const std::vector<TPair> &expected, double tolerance)
{
    // Stops here on a size mismatch, as the loop would otherwise index past the end of a shorter
    // curve. It leaves this helper only; the calling test goes on.
    ASSERT_EQ(curve.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(curve.Points[i].Frequency, expected[i].first);
        EXPECT_NEAR(curve.Points[i].LevelDb, expected[i].second, tolerance);
        EXPECT_FALSE(curve.Points[i].PhaseDeg);
    }
}

TEST(CabinPointsText, WritesShortestPointTextsThatReadBackToTheBit)
{
    // 0.1 + 0.2 is not the double nearest 0.3, so it needs all 17 digits to survive the round
    // trip. 1e-7 and 1e5 bring in both signs of exponent.
    const std::vector<TPair> pairs { { 0.1 + 0.2, 1e-7 }, { 19.53125, 6 }, { 40, 0 },
        { 80.1, -3.5 }, { 1e5, -1234.5678 } };
    const std::string text = CabinPointsText(CurveOf(pairs));
    EXPECT_EQ(text, "0.30000000000000004:1e-07 19.53125:6 40:0 80.1:-3.5 1e+05:-1234.5678");
    const std::optional<TMeasuredCurve> read = ParseCabinPoints(text);
    ASSERT_TRUE(read);
    ExpectPairs(*read, pairs, 0);
}

TEST(CabinPointsText, ReadsWhatItWritesAndRefusesWhatAHandMayHaveBroken)
{
    std::string tooMany;
    // One point over the limit, at 1, 2, 3... Hz. The frequencies rise and the levels are finite,
    // so the count alone is the reason to refuse.
    for (std::size_t i = 1; i <= MostCabinPoints + 1; ++i)
        tooMany += std::to_string(i) + ":0 ";
    const struct {
        const char *Name;
        std::string Text;
        bool Reads;
    } cases[] = {
        { "as written", "20:6 40:0", true },
        { "more spaces", "  20:6    40:0  ", true },
        { "exponents", "2e1:6 4E1:-1e-1", true },
        { "empty", "", false },
        { "spaces only", "   ", false },
        { "one point", "20:6", false },
        { "one point in the bass", "20:6 300:0 400:0", false },
        { "decreasing", "40:0 20:6", false },
        { "repeated", "20:0 20:6 40:1", false },
        { "text", "20:6 40:x", false },
        { "a decimal comma", "20:6 40:0,5", false },
        { "no colon", "20 6 40 0", false },
        { "two colons", "20:6:1 40:0", false },
        { "a missing level", "20: 40:0", false },
        { "a missing frequency", ":6 40:0", false },
        { "NaN", "20:nan 40:0", false },
        { "infinity", "20:6 40:inf", false },
        { "beyond a double", "20:6 40:1e400", false },
        { "zero frequency", "0:1 20:6 40:0", false },
        { "negative frequency", "-5:1 20:6 40:0", false },
        { "a tab", "20:6\t40:0", false },
        { "more points than kept", tooMany, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseCabinPoints(c.Text).has_value(), c.Reads);
    }
}

// Points from 10 to 200 Hz are kept, plus the nearest one beyond an end that has no point exactly
// on it. With 5 and 10.5 Hz, 5 stays so that 10 Hz lies between two points, while 2 Hz goes; with
// a point at 10 Hz, 5 goes too.
TEST(CabinCurveToKeep, KeepsWhatTheBassNeedsWithoutPhase)
{
    const struct {
        const char *Name;
        std::vector<TPair> Points;
        std::vector<TPair> Kept;
    } cases[] = {
        { "within the bass", { { 20, 1 }, { 40, 2 } }, { { 20, 1 }, { 40, 2 } } },
        { "the points beyond the ends that the bass needs",
            { { 2, 9 }, { 5, 8 }, { 10.5, 7 }, { 100, 6 }, { 250, 5 }, { 1000, 4 } },
            { { 5, 8 }, { 10.5, 7 }, { 100, 6 }, { 250, 5 } } },
        { "exactly at the ends", { { 5, 1 }, { 10, 2 }, { 200, 3 }, { 300, 4 } },
            { { 10, 2 }, { 200, 3 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TMeasuredCurve curve = CurveOf(c.Points);
        // Gives each point a phase so that ExpectPairs can show it was dropped.
        for (TMeasuredPoint &point : curve.Points)
            point.PhaseDeg = 45;
        ExpectPairs(CabinCurveToKeep(curve), c.Kept, 0);
    }
}

TEST(CabinCurveToKeep, ThinsALongFileEvenlyKeepingItsEnds)
{
    // 0.01 Hz apart from 10 to 200 Hz: 19001 points, every 9.5th or so kept.
    TMeasuredCurve curve;
    for (int i = 0; i <= 19000; ++i)
        curve.Points.push_back({ 10 + i * 0.01, i * 0.001, std::nullopt });
    const TMeasuredCurve kept = CabinCurveToKeep(curve);
    ASSERT_EQ(kept.Points.size(), MostCabinPoints);
    EXPECT_EQ(kept.Points.front().Frequency, curve.Points.front().Frequency);
    EXPECT_EQ(kept.Points.back().Frequency, curve.Points.back().Frequency);
    for (std::size_t i = 1; i < kept.Points.size(); ++i) {
        const double step = kept.Points[i].Frequency - kept.Points[i - 1].Frequency;
        // The kept points lie on the file's 0.01 Hz grid, so a step can miss the even spacing by
        // up to about one grid step; the last 0.001 leaves room for rounding.
        EXPECT_NEAR(step, 190.0 / (MostCabinPoints - 1), 0.011);
    }
    EXPECT_TRUE(ParseCabinPoints(CabinPointsText(kept)));
}

// In-car 110, 100, 92, 90 dB at 20, 40, 80, 160 Hz; near-field 120, 118, 121 dB at 20, 40,
// 160 Hz, so 119.5 dB at 80 Hz (halfway in log frequency). Differences −10, −18, −27.5, −31 dB,
// raised by 31 dB to 0 dB at 160 Hz.
TEST(NearFieldCabin, IsTheDifferenceMadeZeroAtTheTop)
{
    const TMeasuredCurve inCar = CurveOf({ { 20, 110 }, { 40, 100 }, { 80, 92 }, { 160, 90 } });
    const struct {
        const char *Name;
        std::vector<TPair> NearField;
        std::vector<TPair> Gain;
    } cases[] = {
        { "both over the same range", { { 20, 120 }, { 40, 118 }, { 160, 121 } },
            { { 20, 21 }, { 40, 13 }, { 80, 3.5 }, { 160, 0 } } },
        // From 30 Hz on: the in-car file's 20 Hz is left out, the rest as above.
        { "where only the near-field file covers", { { 30, 119 }, { 40, 118 }, { 160, 121 } },
            { { 40, 13 }, { 80, 3.5 }, { 160, 0 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The gain has points at the in-car file's frequencies only, the near-field level being
        // interpolated there: 30 Hz gives no point of its own.
        ExpectPairs(
            NearFieldCabin(inCar, CurveOf(c.NearField), "car.txt", "near.txt"), c.Gain, 1e-12);
    }
    // 300 Hz lies above 200 Hz: 160 Hz is still the top, and 300 Hz keeps its difference.
    const TMeasuredCurve higher =
        CurveOf({ { 20, 110 }, { 40, 100 }, { 80, 92 }, { 160, 90 }, { 300, 80 } });
    // The near-field level is 121 dB at both 160 and 400 Hz, so it is 121 at 300 Hz as well, and
    // the gain there is 80 - 121 + 31 = -10 dB.
    const TMeasuredCurve gain = NearFieldCabin(
        higher, CurveOf({ { 20, 120 }, { 40, 118 }, { 160, 121 }, { 400, 121 } }), "a", "b");
    ASSERT_EQ(gain.Points.size(), 5U);
    EXPECT_NEAR(gain.Points[3].LevelDb, 0, 1e-12);
    EXPECT_NEAR(gain.Points[4].LevelDb, 80 - 121 + 31, 1e-12);
}

TEST(NearFieldCabin, RefusesFilesThatShareTooLittleOfTheBass)
{
    const TMeasuredCurve inCar = CurveOf({ { 20, 110 }, { 40, 100 }, { 80, 92 } });
    // The range 50 to 70 Hz overlaps the in-car file's but holds none of its points at 20, 40 and
    // 80 Hz; the second lies wholly above them, and the third is empty.
    for (const auto &nearField : { CurveOf({ { 50, 1 }, { 70, 2 } }),
             CurveOf({ { 100, 1 }, { 200, 2 } }), TMeasuredCurve {} }) {
        EXPECT_EQ(FileErrorOf([&] { NearFieldCabin(inCar, nearField, "car.txt", "near.txt"); }),
            "Cannot read car.txt with near.txt: fewer than 2 points between 10 and 200 Hz that "
            "both cover");
    }
}

} // namespace
