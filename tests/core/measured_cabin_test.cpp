/*
 * Checks a cabin given as measured points in place of the car type's model, from the curve alone
 * up to a saved design. Points become a TMeasuredCurve, TCabin answers from it with a gain at any
 * frequency, and ComputeResponse adds that gain to the free-space curves. In a design the points
 * are kept as text, which ReadResponseSettings turns back into a curve or, failing that, reports
 * as a problem. The tests take these stages in that order, and several compare with the car-type
 * model as the reference.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "response/cabin.h"
#include "response/cabin_gain.h"
#include "response/cabin_points.h"
#include "response/measured_curve.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"
#include "tests/core/measured_points.h"
#include "tests/core/temporary_folder.h"
#include "tests/core/twelve_inch_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

// The car-type model sampled every 1/96 octave from 5 to 400 Hz, as a measurement file of it.
TMeasuredCurve SampledModel(TExtended corner, TExtended limit)
{
    TMeasuredCurve curve;
    // 608 steps of 1/96 octave end at 5·2^(608/96), about 403 Hz, so the samples reach past both
    // ends of the 10 to 200 Hz response and no end level has to be held.
    for (int i = 0; i <= 96 * 6 + 32; ++i) {
        const double f = 5 * std::exp2(i / 96.0);
        curve.Points.push_back(
            { f, static_cast<double>(CabinGainDb(corner, f, limit)), std::nullopt });
    }
    return curve;
}

TEST(Cabin, TheCarTypesIsTheModelToTheBit)
{
    for (const TExtended corner : { 59.0L, 87.0L, 200.0L })
        for (const TExtended limit : { 0.0L, 20.0L, 40.0L }) {
            // Both are built from the same corner and limit, so exact equality holds only while
            // TCabin does the same arithmetic as TCabinGain.
            const TCabin cabin(corner, limit);
            const TCabinGain model(corner, limit);
            for (TExtended f = 2; f < 500; f *= 1.037L) {
                EXPECT_EQ(cabin.Db(f), model.Db(f));
                EXPECT_EQ(cabin.Ratio(f), model.Ratio(f));
            }
            // A cabin from the model has no measured range; this is what tells the two kinds
            // apart.
            EXPECT_FALSE(cabin.MeasuredRange());
        }
}

// 20 Hz 6 dB, 40 Hz 0 dB: at 20·√2 Hz halfway, 3 dB, a power ratio of 10^0.3.
TEST(Cabin, AMeasuredOneIsItsCurveHeldAtTheEnds)
{
    // The level is interpolated over the logarithm of the frequency. A straight line over Hz would
    // give about 3.5 dB at 28.3 Hz instead of 3. The rows at 10 and 200 Hz lie outside the points
    // and take the end levels.
    const TCabin cabin(std::make_shared<const TMeasuredGain>(CurveOf({ { 20, 6 }, { 40, 0 } })));
    const struct {
        double Hertz;
        double Db;
    } cases[] = { { 10, 6 }, { 20, 6 }, { 20 * std::sqrt(2.0), 3 }, { 40, 0 }, { 200, 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Hertz);
        EXPECT_NEAR(static_cast<double>(cabin.Db(c.Hertz)), c.Db, 1e-12);
        EXPECT_NEAR(static_cast<double>(cabin.Ratio(c.Hertz)), std::pow(10.0, c.Db / 10), 1e-12);
    }
    ASSERT_TRUE(cabin.MeasuredRange());
    EXPECT_EQ(*cabin.MeasuredRange(), std::pair(20.0, 40.0));
}

// The 12-inch example with its driver and amplifier, so that every in-car figure is there.
class MeasuredCabinResponse : public testing::Test {
protected:
    void SetUp() override
    {
        // The sheet holds the box and the settings hold the rest, filled in directly so that these
        // tests don't depend on reading a design.
        TypeTwelveInch(Sheet);
        Settings.CabinCorner = 74;
        Settings.Qes = 0.45L;
        Settings.Re = 3.6L;
        Settings.Sd = 480;
        Settings.Xmax = 12;
        Settings.Power = 300;
    }
    TResponse WithCabin(TMeasuredCurve curve)
    {
        // Works on a copy: Settings itself stays without a measured cabin, so a test can compute
        // the car type's response from it for comparison.
        TResponseSettings settings = Settings;
        settings.MeasuredCabin = std::move(curve);
        return ComputeResponse(Sheet, settings);
    }
    TDesignSheet Sheet;
    TResponseSettings Settings;
};

TEST_F(MeasuredCabinResponse, AFlatFileAtZeroIsFreeSpace)
{
    // 0 dB is a power ratio of exactly 1, so the in-car figures are compared with equality. The
    // points sit on the ends of the response's range, which leaves no band to shade.
    const TResponse response = WithCabin(CurveOf({ { 10, 0 }, { 200, 0 } }));
    ASSERT_EQ(response.Note, "");
    EXPECT_EQ(response.F3InCar.Kind, response.F3FreeSpace.Kind);
    EXPECT_EQ(response.F3InCar.Frequency, response.F3FreeSpace.Frequency);
    for (const TCurvePoint &point : response.Curve) {
        EXPECT_EQ(point.InCarDb, point.FreeSpaceDb);
        EXPECT_EQ(point.SplInCarDb, point.SplDb);
    }
    EXPECT_TRUE(response.CabinHeldBands.empty());
    EXPECT_EQ(response.CabinHeldNote, "");
}

TEST_F(MeasuredCabinResponse, AFileOfTheCarTypesModelGivesTheModelsFigures)
{
    const TResponse model = ComputeResponse(Sheet, Settings);
    // The corner has to match the fixture's 74 Hz and the limit the one the settings start with,
    // or the two responses would describe different cars. The gain 10·log10(1 + (74/f)^4) reaches
    // 20 dB at about 23.5 Hz, which is where the slope jumps.
    const TResponse measured = WithCabin(SampledModel(74, 20));
    ASSERT_EQ(measured.F3InCar.Kind, TF3Kind::Found);
    EXPECT_NEAR(static_cast<double>(measured.F3InCar.Frequency),
        static_cast<double>(model.F3InCar.Frequency), 1e-3);
    // The texts have to be identical, as the small differences allowed above must not show in what
    // the user reads.
    EXPECT_EQ(measured.F3InCarText, model.F3InCarText);
    ASSERT_TRUE(measured.PowerFigures.MaxSplInCarDb);
    EXPECT_NEAR(*measured.PowerFigures.MaxSplInCarDb, *model.PowerFigures.MaxSplInCarDb, 1e-3);
    EXPECT_NEAR(
        *measured.PowerFigures.SplInCarAtTuningDb, *model.PowerFigures.SplInCarAtTuningDb, 1e-3);
    EXPECT_EQ(measured.PowerTexts.Spl, model.PowerTexts.Spl);
    // Where the model meets its limit its slope jumps by 12 dB per octave: a straight line over
    // 1/96 octave across the corner is off by at most a quarter of that, 0.031 dB.
    for (std::size_t i = 0; i < model.Curve.size(); ++i) {
        SCOPED_TRACE(model.Curve[i].Frequency);
        EXPECT_NEAR(measured.Curve[i].InCarDb, model.Curve[i].InCarDb, 0.032);
        EXPECT_NEAR(measured.Curve[i].SplInCarDb, model.Curve[i].SplInCarDb, 0.032);
    }
}

// 12 dB at 10 Hz, 2 dB at 100 Hz, 0 dB at 200 Hz: 12 − 10·log10(f/10) dB below 100 Hz and
// 2 − 2·log2(f/100) dB above.
TEST_F(MeasuredCabinResponse, TheCarAddsTheInterpolatedGain)
{
    const TResponse response = WithCabin(CurveOf({ { 10, 12 }, { 100, 2 }, { 200, 0 } }));
    for (const TCurvePoint &point : response.Curve) {
        SCOPED_TRACE(point.Frequency);
        const double f = point.Frequency;
        // Both branches give 2 dB at 100 Hz, so it doesn't matter which one takes that point. At
        // 20 Hz the gain is 12 − 3.01 = 8.99 dB.
        const double gain = f <= 100 ? 12 - 10 * std::log10(f / 10) : 2 - 2 * std::log2(f / 100);
        // Subtracting the free-space level leaves the cabin's share alone, whatever the box does
        // at that frequency.
        EXPECT_NEAR(point.InCarDb - point.FreeSpaceDb, gain, 1e-9);
        EXPECT_NEAR(point.SplInCarDb - point.SplDb, gain, 1e-9);
    }
}

TEST_F(MeasuredCabinResponse, ShadesAndNamesTheEndsItHolds)
{
    // The bands are cut to the response's 10 to 200 Hz, while the note names the file's own range:
    // points from 5 Hz give no lower band, yet the note says 5.
    const struct {
        const char *Name;
        TMeasuredCurve Curve;
        std::vector<std::pair<double, double>> Bands;
        std::string Note;
    } cases[] = {
        { "both ends", CurveOf({ { 20, 6 }, { 100, 1 } }), { { 10, 20 }, { 100, 200 } },
            "The measured cabin covers 20 to 100 Hz: in the shaded frequencies its level at "
            "the nearer end is held" },
        { "the top", CurveOf({ { 5, 6 }, { 150.5, 1 } }), { { 150.5, 200 } },
            "The measured cabin covers 5 to 150.5 Hz: in the shaded frequencies its level at "
            "the nearer end is held" },
        { "none", CurveOf({ { 10, 6 }, { 200, 1 } }), {}, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TResponse response = WithCabin(c.Curve);
        EXPECT_EQ(response.CabinHeldBands, c.Bands);
        EXPECT_EQ(response.CabinHeldNote, c.Note);
    }
    const TResponse held = WithCabin(CurveOf({ { 20, 6 }, { 100, 1 } }));
    // The curve's ends are 10 and 200 Hz, both outside the points, so they show the held levels of
    // 6 and 1 dB.
    EXPECT_NEAR(held.Curve.front().InCarDb - held.Curve.front().FreeSpaceDb, 6, 1e-12);
    EXPECT_NEAR(held.Curve.back().InCarDb - held.Curve.back().FreeSpaceDb, 1, 1e-12);
    EXPECT_TRUE(ComputeResponse(Sheet, Settings).CabinHeldBands.empty());
}

TEST(MeasuredCabinSettings, ReadsTheDesignsPointsAndFallsBackWhenTheyDoNot)
{
    const std::string fallback =
        "The measured cabin's points in the design do not read: the car type's cabin is used";
    // An empty Curve means the points are not to be used. The refused texts hold a level that is
    // no number, frequencies that fall, and a decimal comma, which the stored form doesn't take.
    const struct {
        const char *Points;
        std::optional<std::vector<std::pair<double, double>>> Curve;
    } cases[] = {
        { "20:6 40:0 80:-3.5", { { { 20, 6 }, { 40, 0 }, { 80, -3.5 } } } },
        { "", std::nullopt },
        { "20:6 40:x", std::nullopt },
        { "40:6 20:0", std::nullopt },
        { "20,5:6 40:0", std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Points);
        TDesign design;
        design.Sheet().SelectIndex(ComboBoxCartype, 2);
        design.Extras().SetText(Key::CabinPoints, c.Points);
        const TResponseSettings settings = ReadResponseSettings(design);
        // The car type's corner is read whether or not the points are good, so the fallback has a
        // cabin to use.
        EXPECT_EQ(settings.CabinCorner, CabinCornerHz[2]);
        const bool noted = std::ranges::count(settings.Problems, fallback) == 1;
        // Empty points mean that no cabin was measured, which is no problem to report; a text that
        // is there but doesn't read is.
        EXPECT_EQ(noted, !c.Curve && *c.Points != '\0');
        // Has to stop the test on a mismatch, since the lines below dereference both.
        ASSERT_EQ(settings.MeasuredCabin.has_value(), c.Curve.has_value());
        if (c.Curve) {
            ASSERT_EQ(settings.MeasuredCabin->Points.size(), c.Curve->size());
            for (std::size_t i = 0; i < c.Curve->size(); ++i) {
                EXPECT_EQ(settings.MeasuredCabin->Points[i].Frequency, (*c.Curve)[i].first);
                EXPECT_EQ(settings.MeasuredCabin->Points[i].LevelDb, (*c.Curve)[i].second);
            }
        }
    }
}

using TMeasuredCabinDesignTest = TTemporaryFolderTest;

TEST_F(TMeasuredCabinDesignTest, OpensWithItsCabinWhenTheFileHasGone)
{
    // The header line, the CRLF ends and the row with decimal commas are there to be read through:
    // that row comes back as 80:1.5 in the saved design.
    WriteBytes(PathOf("cabin.txt"),
        "* seat\r\n19.53125 14.2\r\n40 6\r\n80,0 1,5\r\n160 0.25\r\n250 0\r\n");
    TDesign design;
    design.Sheet().SetDecimalSeparator('.');
    for (const auto &[field, text] : { std::pair { EditVas, "59.47" }, { EditFs, "44" },
             { EditQts, "0.414" }, { EditNetVolume, "64.77" }, { EditFc, "42.84" } })
        design.Sheet().SetText(field, text);
    const TMeasuredCurve measured = CabinCurveToKeep(ReadMeasuredCurve(PathOf("cabin.txt")));
    design.Extras().SetText(Key::CabinFile, PathOf("cabin.txt"));
    // The points go into the design beside the path, so the response can be computed without the
    // measurement file.
    design.Extras().SetText(Key::CabinPoints, CabinPointsText(measured));
    const TResponse before = ComputeResponse(design.Sheet(), ReadResponseSettings(design));
    SaveDesignFile(design, PathOf("box.txt"));
    // Removed before the design is loaded, so the cabin can come from nowhere but the saved
    // points.
    std::filesystem::remove(PathOf("cabin.txt"));

    const std::string saved = ReadBytes(PathOf("box.txt"));
    EXPECT_NE(saved.find("\r\nCabin file=" + PathOf("cabin.txt") + "\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nCabin points=19.53125:14.2 40:6 80:1.5 160:0.25 250:0\r\n"),
        std::string::npos);
    // A fresh design, so that nothing left in memory from the first can stand in for what the file
    // holds.
    TDesign reopened;
    LoadDesignFile(reopened, PathOf("box.txt"));
    const TResponseSettings settings = ReadResponseSettings(reopened);
    // Compares the number of notes: saving and loading must not add one, such as the note about
    // points that don't read.
    EXPECT_TRUE(settings.Problems.size() == before.InputNotes.size());
    ASSERT_TRUE(settings.MeasuredCabin);
    EXPECT_EQ(settings.MeasuredCabin->Points.size(), 5U);
    const TResponse after = ComputeResponse(reopened.Sheet(), settings);
    // Equality to the bit, which needs the numbers written as text to read back as the same
    // doubles.
    EXPECT_EQ(after.F3InCar.Frequency, before.F3InCar.Frequency);
    for (std::size_t i = 0; i < before.Curve.size(); ++i)
        EXPECT_EQ(after.Curve[i].InCarDb, before.Curve[i].InCarDb);
    // The 12 dB per octave model below ft would give far more than 14.2 dB at 10 Hz.
    EXPECT_NEAR(after.Curve.front().InCarDb - after.Curve.front().FreeSpaceDb, 14.2, 1e-12);
}

TEST_F(TMeasuredCabinDesignTest, ADesignWithoutOneWritesNoCabinLines)
{
    TDesign design;
    // Another cabin key is set, so the extras are not empty and it is the measured cabin's own
    // lines that have to be left out.
    design.Extras().SetText(Key::CabinCorner, "66");
    SaveDesignFile(design, PathOf("box.txt"));
    const std::string saved = ReadBytes(PathOf("box.txt"));
    // Searches for the bare key names, so a line with a key and an empty value would fail as well.
    EXPECT_EQ(saved.find("Cabin file"), std::string::npos);
    EXPECT_EQ(saved.find("Cabin points"), std::string::npos);
    EXPECT_EQ(saved.find("Cabin near-field"), std::string::npos);
}

} // namespace
