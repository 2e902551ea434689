/*
 * Checks how a measured curve is laid over the model's: it is shifted as a whole so that its level
 * meets the model's in-car level at one chosen frequency, and cut to the plotted band. The second
 * half checks how that frequency is read from the user's text, with a default and a stated problem
 * when it cannot be used.
 */
#include "response/measured_overlay.h"
#include "sheet/design_sheet.h"
#include "tests/core/measured_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A model whose in-car level is −20 dB at 10 Hz, 0 dB at 100 Hz and 200 Hz: 20·log10(f/10) − 20
// between the first two.
const std::vector<TCurvePoint> Model { { 10, -30, -20 }, { 100, -1, 0 }, { 200, 0, 0 } };

TEST(MeasuredOverlay, MeetsTheInCarLevelAtTheMatchAndKeepsTheMeasuredSpl)
{
    // The points at 5 and 400 Hz lie outside the band and must be dropped from the overlay.
    const TMeasuredCurve measured =
        CurveOf({ { 5, 60 }, { 10, 70 }, { 31.6227766016838, 80 }, { 200, 90 }, { 400, 50 } });
    const struct {
        double MatchHz;
        double Shift; // model there − measured there
    } cases[] = {
        { 10, -20 - 70.0 },
        // log-halfway from 10 to 100 Hz: the model −10 dB; the measured curve's point.
        { 31.6227766016838, -10 - 80.0 },
        // 100 Hz: the model 0 dB; measured 80 + 10·log10(100/31.62)/log10(200/31.62) dB.
        { 100, 0 - (80 + 10 * 0.5 / std::log10(200 / 31.6227766016838)) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.MatchHz);
        const std::vector<TCurvePoint> overlay = MeasuredOverlay(measured, Model, c.MatchHz);
        // The expected table has three rows, so a longer overlay must stop here before the loop
        // reads past them.
        ASSERT_EQ(overlay.size(), 3U); // 10 to 200 Hz only
        const double expected[][2] = { { 10, 70 }, { 31.6227766016838, 80 }, { 200, 90 } };
        for (std::size_t i = 0; i < overlay.size(); ++i) {
            EXPECT_EQ(overlay[i].Frequency, expected[i][0]);
            // One shift serves every point. Matched at 10 Hz it is -90 dB, so 70, 80 and 90 dB
            // become -20, -10 and 0 dB.
            EXPECT_NEAR(overlay[i].InCarDb, expected[i][1] + c.Shift, 1e-9);
            EXPECT_EQ(overlay[i].SplDb, expected[i][1]);
            // What the measurement does not give is NaN rather than 0, which would pass for a real
            // value. NaN never equals itself, hence isnan.
            EXPECT_TRUE(std::isnan(overlay[i].FreeSpaceDb));
            EXPECT_TRUE(std::isnan(overlay[i].SplInCarDb));
            EXPECT_TRUE(std::isnan(overlay[i].ExcursionMm));
        }
    }
    // Without a model there is no level to meet, so there is no overlay.
    EXPECT_TRUE(MeasuredOverlay(measured, {}, 80).empty());
}

TEST(MeasuredOverlay, ReadsTheMatchingFrequencyOrNamesWhy)
{
    // The text is read with the sheet's own decimal separator, so 62.5 is spelled to suit each.
    for (const char separator : { '.', ',' }) {
        SCOPED_TRACE(separator);
        TDesignSheet sheet;
        sheet.SetDecimalSeparator(separator);
        const std::string decimal = separator == ',' ? "62,5" : "62.5";
        const struct {
            std::string Text;
            double Hertz;
            std::string Problem;
        } cases[] = {
            { "", 80, "" },
            // Blanks are no number to the sheet, as in every other field.
            { "  ", 80,
                "Correct the matching frequency to match the measurement: '  ' is not a valid "
                "floating point value" },
            { decimal, 62.5, "" },
            { "10", 10, "" },
            { "200", 200, "" },
            { "x", 80,
                "Correct the matching frequency to match the measurement: 'x' is not a valid "
                "floating point value" },
            { "9", 80, "The matching frequency must be 10 to 200 Hz to match the measurement" },
            { "201", 80, "The matching frequency must be 10 to 200 Hz to match the measurement" },
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.Text);
            const TMatchFrequency match = ReadMatchFrequency(sheet, c.Text);
            // 80 Hz stands in for an empty text and for a refused one alike; only Problem tells
            // them apart. The limits 10 and 200 are themselves accepted.
            EXPECT_EQ(match.Hertz, c.Hertz);
            EXPECT_EQ(match.Problem, c.Problem);
        }
    }
}

} // namespace
