/*
 * Checks the response calculation from its formulas up to the sentences shown to the user. The
 * first tests compare the box level, the cabin gain, the F3 search and the port formulas with
 * results worked out independently. The ResponseSheet tests then type values into a design sheet
 * and check that ComputeResponse and PortAdvice read them, stop at a faulty input and combine the
 * same formulas. The last tests cover the wording and the number format on their own.
 */
#include "response/cabin_gain.h"
#include "response/f3_search.h"
#include "response/port_advice.h"
#include "response/port_to_cut.h"
#include "response/port_tuning.h"
#include "response/response_model.h"
#include "response/response_texts.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using enum TField;

// An infinite QL stands for a box without losses. The cabin tests pass the same infinity as a gain
// limit, meaning no limit, and use it as the upward direction for nextafter.
constexpr TExtended Lossless = std::numeric_limits<TExtended>::infinity();

// h = 1, α = √2, Qts = 1/√(4 + 2√2): the fourth-order Butterworth high-pass at Fs.
TVentedBox ButterworthBox(TExtended ql)
{
    // Only ratios shape the curve: tuning equal to fs gives h = 1, and a Vas of √2 · vb gives α =
    // √2. The 30 Hz merely places the curve, and the 50 l cancels out.
    const TExtended fs = 30;
    const TExtended vb = 50;
    return { fs, 1 / std::sqrt(4 + 2 * std::numbers::sqrt2_v<TExtended>),
        std::numbers::sqrt2_v<TExtended> * vb, vb, fs, ql };
}

// In order: Fs, Qts, Vas, net volume, tuning and QL. The sheet tests compare against this box, so
// it must match what TypeTwelveInch enters.
const TVentedBox TwelveInchBox { 44, 0.414L, 59.47L, 64.77L, 42.84L, 7 };

TEST(VentedBox, LevelMatchesKnownAlignments)
{
    // The lossless Butterworth box is exactly 10·log10(1/(1 + (Fs/f)⁸)).
    const auto butterworthDb = [](TExtended x) { return -10 * std::log10(1 + std::pow(x, -8)); };
    struct TCase {
        const char *Name;
        TVentedBox Box;
        TExtended Frequency;
        TExtended ExpectedDb;
        TExtended Tolerance;
    };
    // Expected levels are about -3.01 dB at Fs, -10·log10(257) = -24.1 dB an octave below and
    // -0.017 dB an octave above. A QL of 1e12 is still finite, so that row gets a wider tolerance
    // than the lossless ones.
    const TCase cases[] = {
        { "Butterworth at Fs", ButterworthBox(Lossless), 30, butterworthDb(1), 1e-12L },
        { "Butterworth an octave below", ButterworthBox(Lossless), 15, butterworthDb(0.5L),
            1e-12L },
        { "Butterworth an octave above", ButterworthBox(Lossless), 60, butterworthDb(2), 1e-12L },
        { "Butterworth with QL 1e12 tends to lossless", ButterworthBox(1e12L), 30, butterworthDb(1),
            1e-9L },
        { "12-inch example near its F3", TwelveInchBox, 41.7L, -2.916L, 1e-3L },
        { "12-inch example in the passband", TwelveInchBox, 4400, 0, 1e-3L },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_NEAR(static_cast<double>(TVentedBoxResponse(row.Box).LevelDb(row.Frequency)),
            static_cast<double>(row.ExpectedDb), static_cast<double>(row.Tolerance));
    }
    // Anchors the expected formula itself to a known number, as the rows above only compare
    // against it.
    EXPECT_NEAR(static_cast<double>(butterworthDb(1)), -3.0103, 1e-4);
}

TEST(CabinGain, RisesTwelveDbPerOctaveBelowTheCorner)
{
    struct TCase {
        TExtended Frequency;
        double ExpectedDb;
    };
    // The gain is 10·log10(1 + (87/f)⁴). At the corner that is 10·log10(2) = 3.0103 dB, an octave
    // below 10·log10(17) = 12.3045 dB, and three octaves below the ratio is 8⁴ = 4096.
    const TCase cases[] = { { 87, 3.0103 }, { 43.5L, 12.3045 }, { 174, 0.2633 },
        { 10.875L, 10 * std::log10(1 + 4096.0) } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(static_cast<double>(row.Frequency));
        EXPECT_NEAR(
            static_cast<double>(CabinGainDb(87, row.Frequency, Lossless)), row.ExpectedDb, 1e-4);
    }
}

TEST(CabinGain, CornersAreHalfWavelengthsOfTheCabinLengths)
{
    // A length L gives 344.14/(2·L), rounded to whole hertz: 2.33 m gives 73.85, so 74 Hz. The
    // order must follow the car type index, which selects the corner.
    const double lengths[] = { 2.33, 1.98, 2.61, 2.92 }; // m, in car type order
    for (std::size_t i = 0; i < CabinCornerHz.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CabinCornerHz[i], std::lround(344.14 / (2 * lengths[i])));
    }
}

TEST(CabinGain, LevelsOffAtItsLimit)
{
    struct TCase {
        TExtended Frequency;
        TExtended Limit;
        double ExpectedDb;
    };
    // 10·log10(1 + 8.7⁴) = 37.6 dB at 10 Hz unlimited.
    const TCase cases[] = { { 10, 20, 20 }, { 10, 0, 0 }, { 10, 40, 37.5815 },
        { 43.5L, 20, 12.3045 }, { 43.5L, 12, 12 }, { 87, 3, 3 }, { 174, 20, 0.2633 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(row.Frequency) << " Hz, limit "
                                        << static_cast<double>(row.Limit));
        EXPECT_NEAR(
            static_cast<double>(CabinGainDb(87, row.Frequency, row.Limit)), row.ExpectedDb, 1e-4);
    }
}

// The object leaves the logarithm out where the limit holds: it must give CabinGainDb's value
// to the bit everywhere, also within a few units of the frequency where the limit sets in.
TEST(CabinGain, ObjectGivesTheFormulasGainToTheBit)
{
    const TExtended corners[] = { 40, 87, 200 };
    const TExtended limits[] = { 0, 3, 20, 40, Lossless };
    for (const TExtended corner : corners) {
        for (const TExtended limit : limits) {
            const TCabinGain cabin(corner, limit);
            std::vector<TExtended> frequencies;
            // 401 frequencies from 10 to 200 Hz, evenly spaced on a logarithmic scale.
            for (int i = 0; i <= 400; ++i)
                frequencies.push_back(10 * std::pow(20.0L, i / 400.0L));
            // 1 + (ft/f)⁴ = 10^(L/10) at the edge; without a limit, or at 0 dB, there is none.
            const TExtended edge = corner / std::sqrt(std::sqrt(std::pow(10.0L, limit / 10) - 1));
            TExtended below = edge;
            TExtended above = edge;
            // Adds the 64 nearest representable values on each side of the edge, where a shortcut
            // could first disagree with the formula. For an 87 Hz corner and a 20 dB limit the
            // edge is 87/99^(1/4), about 27.6 Hz. A limit of 0 makes the edge infinite and no
            // limit makes it 0; isnormal rejects both, so the loop adds nothing.
            for (int step = 0; std::isnormal(edge) && step < 64; ++step) {
                frequencies.push_back(below = std::nextafter(below, 0.0L));
                frequencies.push_back(above = std::nextafter(above, Lossless));
            }
            for (const TExtended f : frequencies) {
                SCOPED_TRACE(testing::Message()
                    << static_cast<double>(corner) << " Hz corner, " << static_cast<double>(limit)
                    << " dB, at " << static_cast<double>(f) << " Hz");
                const TExtended expected = CabinGainDb(corner, f, limit);
                EXPECT_EQ(cabin.Db(f), expected);
                // EXPECT_EQ takes 0 and -0 as equal, so the sign needs its own check.
                EXPECT_EQ(std::signbit(cabin.Db(f)), std::signbit(expected));
            }
        }
    }
}

TEST(F3Search, FindsTheAnalyticPointBetweenGridSteps)
{
    // The corners are odd values, one of them close to the upper end of the range, so that the
    // search has to refine its result and not return a grid step.
    for (const TExtended corner : { 10.5L, 37.3L, 41.41L, 199.9L }) {
        SCOPED_TRACE(static_cast<double>(corner));
        // -3 dB (10·log10 2 below 0 dB, to the last bit) exactly at the corner.
        const auto level = [corner](TExtended f) {
            return -10 * std::log10(1 + std::pow(corner / f, 8)) + 10 * std::log10(2.0L) - 3;
        };
        const TF3 f3 = FindF3(level, 10, 200);
        EXPECT_EQ(f3.Kind, TF3Kind::Found);
        EXPECT_NEAR(static_cast<double>(f3.Frequency), static_cast<double>(corner), 1e-9);
    }
    // The Butterworth box is 3.01 dB down at Fs, so exactly 3 dB a little above it, where
    // 1 + (Fs/f)⁸ = 10^0.3.
    const TVentedBoxResponse butterworth(ButterworthBox(Lossless));
    const TF3 f3 = FindF3([&](TExtended f) { return butterworth.LevelDb(f); }, 10, 200);
    // Solving the equation above for f: 10^0.3 - 1 is about 0.99526, and its eighth root moves the
    // point from 30 up to 30.0178 Hz.
    const TExtended expected = 30 / std::pow(std::pow(10.0L, 0.3L) - 1, 1.0L / 8);
    EXPECT_NEAR(static_cast<double>(f3.Frequency), static_cast<double>(expected), 1e-9);
    EXPECT_NEAR(static_cast<double>(expected), 30.0178, 1e-4);
}

TEST(F3Search, TakesTheHighestFallAndNamesTheRangeEnds)
{
    // Down between 50 and 80 Hz, up again below: the passband ends at 80 Hz.
    const auto dip = [](TExtended f) { return f > 50 && f < 80 ? -6.0L : 0.0L; };
    // The level crosses -3 dB at both 50 and 80 Hz, so a search that returned the lower crossing
    // would fail here.
    const TF3 highest = FindF3(dip, 10, 200);
    EXPECT_EQ(highest.Kind, TF3Kind::Found);
    EXPECT_NEAR(static_cast<double>(highest.Frequency), 80, 1e-9);

    // A level that stays above -3 dB has its F3 somewhere below the range, and the result carries
    // the lower end, 10 Hz. A level already down at the top gives the upper end, 200 Hz.
    const TF3 never = FindF3([](TExtended) { return 1.0L; }, 10, 200);
    EXPECT_EQ(never.Kind, TF3Kind::BelowRange);
    EXPECT_EQ(never.Frequency, 10);
    const TF3 already = FindF3([](TExtended) { return -10.0L; }, 10, 200);
    EXPECT_EQ(already.Kind, TF3Kind::AboveRange);
    EXPECT_EQ(already.Frequency, 200);
}

TEST(PortCheck, EndCorrectedTuningAndLength)
{
    // By the formula Fb² = 23562.5·D²/(Vb·(L + 0.732·D)), the effective length is
    // 2356250/(36.9²·26.18) = 66.0996 cm. Taking off the end correction of 7.32 cm leaves 58.7796
    // cm.
    EXPECT_NEAR(static_cast<double>(PortLengthFor(36.9L, 10, 26.18L)), 58.7796, 1e-4);
    EXPECT_NEAR(static_cast<double>(PortTuning(10, 50.23L, 26.18L)), 39.5461, 1e-4);
    // The two are inverses of each other.
    const TExtended length = PortLengthFor(36.9L, 10, 26.18L);
    EXPECT_NEAR(static_cast<double>(PortTuning(10, length, 26.18L)), 36.9, 1e-12);
}

// Worked by hand from Fb = c/(2π)·√(A/(V·(L + 0.732·De))), c = 344.14 m/s, De the round port
// of the same area: the length to cut rounds up to the tenth of a millimetre, never down.
TEST(PortToCut, RoundAndSlotCutLongForTheTuning)
{
    struct TCase {
        const char *Name;
        TPortShape Shape;
        TExtended Tuning, NetVolume;
        double Exact; // cm
    };
    // The slot is 564 by 20 mm; dividing by 100 turns square millimetres into 112.8 cm².
    const double area = 564.0 * 20 / 100; // cm²
    const TCase cases[] = {
        // Leff = 34414² · π·25 / (4π² · 36.9² · 26180) = 66.0964 cm; less 7.32
        { "the worked example", RoundPortShape(10), 36.9L, 26.18L, 58.7764 },
        // De = 2√(112.8/π) = 11.98422; Leff = 34414² · 112.8 / (4π² · 50² · 50000) = 27.07133
        { "a slot 56.4 × 2 cm", SlotPortShape(56.4L, 2), 50, 50, 27.07133 - 0.732 * 11.98422 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const TPortCut cut = PortToCut(row.Shape, row.Tuning, row.NetVolume);
        ASSERT_TRUE(cut.Tunes);
        const double length = static_cast<double>(cut.Length);
        // Long by at most the step and what the code's c, 344.15 m/s, adds.
        EXPECT_GE(length, row.Exact);
        // 0.01 cm is the rounding step. The slightly higher speed of sound lengthens the 66.1 cm
        // of the first row by about 0.004 cm, which the 0.005 covers.
        EXPECT_LE(length, row.Exact + 0.01 + 0.005);
        // The length must be a whole number of tenths of a millimetre, that is, of hundredths of a
        // centimetre.
        EXPECT_NEAR(length * 100, std::round(length * 100), 1e-6);
        // A port cut long tunes low, so the real tuning may fall short by less than 0.01 Hz but
        // not exceed the target beyond rounding noise.
        EXPECT_LE(static_cast<double>(cut.Tuning), static_cast<double>(row.Tuning) + 1e-9);
        EXPECT_GT(static_cast<double>(cut.Tuning), static_cast<double>(row.Tuning) - 0.01);
    }
    EXPECT_NEAR(static_cast<double>(PortArea(SlotPortShape(56.4L, 2))), area, 1e-12);
    // A 1 cm port would need an effective length of 0.661 cm, but its end correction alone is
    // 0.732 cm. The length to cut would be negative, so no port of that diameter reaches 36.9 Hz.
    EXPECT_FALSE(PortToCut(RoundPortShape(1), 36.9L, 26.18L).Tunes);
}

// Gives each test its own sheet filled with the twelve-inch example, so changes made in one test
// don't reach the next.
class ResponseSheet : public ::testing::Test {
protected:
    void SetUp() override { TypeTwelveInch(Sheet); }
    // Types several fields at once and leaves the rest as they were.
    void Set(std::initializer_list<std::pair<TField, const char *>> texts)
    {
        for (const auto &[field, text] : texts)
            Sheet.SetText(field, text);
    }
    TDesignSheet Sheet;
};

TEST_F(ResponseSheet, PortAdviceSentences)
{
    struct TCase {
        const char *Fc;
        const char *Diameter;
        const char *Length;
        const char *NetVolume;
        std::string Expected;
    };
    // An empty length is no fault, as the advice then gives the length to cut, but an empty
    // diameter is. A length of 58.78 cm counts as planned although the exact answer is 58.7796. A
    // tuning of 1e20 Hz is a valid number that no port can reach, so it gets the same advice as
    // the 1 cm port.
    const TCase cases[] = {
        { "36.9", "10", "50.23", "26.18",
            "This port tunes to 39.5 Hz, not 36.9 Hz: cut it to 58.8 cm" },
        { "36.9", "10", "58.78", "26.18", "This port tunes to 36.9 Hz, as planned" },
        { "36.9", "10", "", "26.18", "Cut the port to 58.8 cm for 36.9 Hz" },
        { "36.9", "", "50.23", "26.18", "Enter the port diameter to check the port" },
        { "36.9", "10", "0", "26.18", "The port length must be above zero to check the port" },
        { "36.9", "1", "50", "26.18",
            "A 1.0 cm port cannot tune as high as 36.9 Hz in this box: choose a larger "
            "diameter" },
        { "abc", "10", "50.23", "26.18",
            "Correct Fc to check the port: 'abc' is not a valid floating point value" },
        { "36.9", "10", "50.23", "-3", "The net volume must be above zero to check the port" },
        { "1e20", "10", "50.23", "26.18",
            "A 10.0 cm port cannot tune as high as 1E20 Hz in this box: choose a larger "
            "diameter" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Expected);
        // Sets all four fields in each row, so nothing is left over from the row before.
        Set({ { EditFc, row.Fc }, { EditPortDiameter, row.Diameter },
            { EditPortLength, row.Length }, { EditNetVolume, row.NetVolume } });
        EXPECT_EQ(PortAdvice(Sheet), row.Expected);
    }
}

TEST_F(ResponseSheet, PortAdviceUsesTheSheetsSeparator)
{
    Sheet.SetDecimalSeparator(',');
    // Retyped with commas once the separator has changed. The sentence must use the comma too, in
    // all three of its numbers.
    Set({ { EditFc, "36,9" }, { EditPortDiameter, "10" }, { EditPortLength, "50,23" },
        { EditNetVolume, "26,18" } });
    EXPECT_EQ(PortAdvice(Sheet), "This port tunes to 39,5 Hz, not 36,9 Hz: cut it to 58,8 cm");
}

TEST_F(ResponseSheet, NamesTheFirstInputThatStopsTheCurve)
{
    struct TCase {
        TField Field;
        const char *Text;
        std::string ExpectedNote;
    };
    // One fault per row: missing, unreadable, overflowing, or not above zero. The note names the
    // field and the kind of fault.
    const TCase cases[] = {
        { EditQts, "", "Enter Qts to see the response" },
        { EditVas, "", "Enter Vas to see the response" },
        { EditNetVolume, "", "Enter the net volume to see the response" },
        { EditFc, "", "Enter Fc to see the response" },
        { EditFs, "4x",
            "Correct Fs to see the response: '4x' is not a valid floating point value" },
        { EditVas, "1e999", "Correct Vas to see the response: Floating point overflow" },
        { EditFc, "NAN",
            "Correct Fc to see the response: 'NAN' is not a valid floating point value" },
        { EditQts, "0", "Qts must be above zero to see the response" },
        { EditNetVolume, "-64.77", "The net volume must be above zero to see the response" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.ExpectedNote);
        // The good text goes back after each row, as otherwise the next row would have two faults
        // and the note might name the earlier one.
        const std::string kept = Sheet.Text(row.Field);
        Sheet.SetText(row.Field, row.Text);
        const TResponse response = ComputeResponse(Sheet, {});
        EXPECT_EQ(response.Note, row.ExpectedNote);
        EXPECT_TRUE(response.Curve.empty());
        EXPECT_EQ(response.F3FreeSpaceText, "");
        Sheet.SetText(row.Field, kept);
    }
    // After a reset the note asks for Vas, which fixes the input that is named first on a cleared
    // sheet.
    Sheet.ResetDesign();
    EXPECT_EQ(ComputeResponse(Sheet, {}).Note, "Enter Vas to see the response");
}

TEST_F(ResponseSheet, CurvesSpanTheRangeAndTheCarAddsItsGain)
{
    // QL, cabin corner and cabin gain limit, in that order; the driver values stay unset, as the
    // level curves don't need them.
    const TResponseSettings settings { 7, 74, 20 };
    const TResponse response = ComputeResponse(Sheet, settings);
    EXPECT_EQ(response.Note, "");
    // The checks after this one read the first and last points, so an empty curve must end the
    // test here.
    ASSERT_EQ(response.Curve.size(), static_cast<std::size_t>(ResponsePointCount));
    EXPECT_EQ(response.Curve.front().Frequency, 10);
    EXPECT_EQ(response.Curve.back().Frequency, 200);
    const TVentedBoxResponse box(TwelveInchBox);
    for (const TCurvePoint &point : response.Curve) {
        SCOPED_TRACE(point.Frequency);
        EXPECT_NEAR(point.FreeSpaceDb, static_cast<double>(box.LevelDb(point.Frequency)), 1e-9);
        // The in-car curve is the free-space curve plus the cabin gain at the same frequency, so
        // the difference has to be the gain alone.
        EXPECT_NEAR(point.InCarDb - point.FreeSpaceDb,
            static_cast<double>(CabinGainDb(74, point.Frequency, 20)), 1e-9);
    }
    EXPECT_EQ(response.F3FreeSpace.Kind, TF3Kind::Found);
    EXPECT_NEAR(static_cast<double>(response.F3FreeSpace.Frequency), 41.519, 1e-3);
    EXPECT_EQ(response.TargetMarker, 41.46);
    EXPECT_EQ(response.FcMarker, 42.84);
    EXPECT_EQ(response.TargetText, "Target F-3dB: 41.5 Hz");
    // The difference comes from the unrounded values: 41.519 - 41.46 = 0.059, shown as 0.1 Hz,
    // although both frequencies print as 41.5.
    EXPECT_EQ(
        response.F3FreeSpaceText, "Predicted F3 in free space: 41.5 Hz, 0.1 Hz above the target");
    EXPECT_EQ(response.F3InCarText, "Predicted F3 in the car: 22.2 Hz, 19.2 Hz below the target");
    // A missing port diameter only affects the port sentence; the curve above is still computed.
    EXPECT_EQ(response.PortText, "Enter the port diameter to check the port");
}

TEST_F(ResponseSheet, DriversActAsOneWithTheirVasTogether)
{
    // N drivers of Vas/N each in the same box: the same α, the same curve.
    const std::vector<TCurvePoint> single = ComputeResponse(Sheet, {}).Curve;
    struct TCase {
        int ElementsIndex;
        const char *Vas;
    };
    // The index counts from zero, so 1 means two drivers. Each Vas is 59.47 l divided by the
    // number of drivers: 29.735, 19.8233 and 14.8675.
    for (const TCase row :
        { TCase { 1, "29.735" }, TCase { 2, "19.82333333333333" }, TCase { 3, "14.8675" } }) {
        SCOPED_TRACE(row.Vas);
        Sheet.SelectIndex(ComboBoxElements, row.ElementsIndex);
        Set({ { EditVas, row.Vas } });
        const std::vector<TCurvePoint> several = ComputeResponse(Sheet, {}).Curve;
        ASSERT_EQ(several.size(), single.size());
        // Every 25th point is enough to compare two smooth curves.
        for (std::size_t i = 0; i < single.size(); i += 25) {
            SCOPED_TRACE(single[i].Frequency);
            EXPECT_NEAR(several[i].FreeSpaceDb, single[i].FreeSpaceDb, 1e-9);
        }
    }
    // Not the sheet's own 1.85 rule for two drivers, which understates α by 7.5 %: two of
    // 29.735 l are one of 59.47 l.
    Sheet.SelectIndex(ComboBoxElements, 1);
    // 59.91225 l is 64.77 · 0.925, and 0.925 is 1.85/2. The expected curve keeps the full 59.47 l
    // of Vas in that smaller box.
    Set({ { EditVas, "29.735" }, { EditNetVolume, "59.91225" } });
    const TResponse pair = ComputeResponse(Sheet, {});
    const TVentedBoxResponse larger({ 44, 0.414L, 59.47L, 59.91225L, 42.84L, 7 });
    for (std::size_t i = 0; i < single.size(); i += 25) {
        SCOPED_TRACE(single[i].Frequency);
        EXPECT_NEAR(pair.Curve[i].FreeSpaceDb,
            static_cast<double>(larger.LevelDb(pair.Curve[i].Frequency)), 1e-9);
    }
}

TEST(ResponseTexts, F3AgainstTheTarget)
{
    // The three targets are a usable one at 40 Hz, one that was not entered, and one so large that
    // it prints with an exponent.
    const TSheetNumber target { EditF3dB, TInputFault::None, 40, "" };
    const TSheetNumber noTarget { EditF3dB, TInputFault::Missing, 0, "" };
    const TSheetNumber hugeTarget { EditF3dB, TInputFault::None, 1e300, "" };
    struct TCase {
        TF3 F3;
        TSheetNumber Target;
        std::string Expected;
    };
    // 39.96 Hz is 0.04 Hz below the target, which rounds to 0.0, so the sentence says it is on the
    // target. Without a target the comparison is left out, and it is also left out when F3 lies
    // outside the range, where only the end of the range is known.
    const TCase cases[] = {
        { { TF3Kind::Found, 41.74L }, target,
            "Predicted F3 in the car: 41.7 Hz, 1.7 Hz above the target" },
        { { TF3Kind::Found, 38.0L }, target,
            "Predicted F3 in the car: 38.0 Hz, 2.0 Hz below the target" },
        { { TF3Kind::Found, 39.96L }, target, "Predicted F3 in the car: 40.0 Hz, on the target" },
        { { TF3Kind::Found, 39.96L }, noTarget, "Predicted F3 in the car: 40.0 Hz" },
        { { TF3Kind::Found, 41.74L }, hugeTarget,
            "Predicted F3 in the car: 41.7 Hz, 1E300 Hz below the target" },
        { { TF3Kind::BelowRange, 10 }, target, "Predicted F3 in the car: below 10 Hz" },
        { { TF3Kind::AboveRange, 200 }, target, "Predicted F3 in the car: above 200 Hz" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Expected);
        EXPECT_EQ(F3Sentence("in the car", row.F3, row.Target, '.'), row.Expected);
    }
    EXPECT_EQ(TargetSentence(noTarget, '.'), "Enter F-3dB to set a target");
    EXPECT_EQ(TargetSentence(hugeTarget, '.'), "Target F-3dB: 1E300 Hz");
}

TEST(ResponseTexts, ListsItemsAsASentenceDoes)
{
    // An empty list gives empty text. The word "and" joins only the last two items, with no comma
    // before it.
    EXPECT_EQ(ListInWords({}), "");
    EXPECT_EQ(ListInWords({ "a" }), "a");
    EXPECT_EQ(ListInWords({ "a", "b" }), "a and b");
    EXPECT_EQ(ListInWords({ "a", "b", "c", "d" }), "a, b, c and d");
}

TEST(ResponseTexts, FixedDecimalsWithoutNegativeZero)
{
    // -0.004 rounds to zero at two decimals and loses its sign, while -0.006 rounds to -0.01 and
    // keeps it. Very large values switch to an exponent and still use the given separator.
    EXPECT_EQ(FormatFixed(39.546L, 1, ','), "39,5");
    EXPECT_EQ(FormatFixed(-0.004L, 2, '.'), "0.00");
    EXPECT_EQ(FormatFixed(-0.006L, 2, '.'), "-0.01");
    EXPECT_EQ(FormatFixed(199.99L, 0, '.'), "200");
    EXPECT_EQ(FormatFixed(1.5e300L, 1, ','), "1,5E300");
    EXPECT_EQ(FormatFixed(-2.5e1000L, 2, '.'), "-2.5E1000"); // beyond any double
}

} // namespace
