/*
 * Checks what the response computation derives from a design sheet and a set of driver settings:
 * port air speed, cone excursion, power limits, sound level, and the sentences and tables that
 * report them. The fixture fills a sheet and settings, and most tests pass both to
 * ComputeResponse, then compare the result with a separately built TDriverSystem or with a formula
 * worked out in the test. That comparison holds only while the constants in the fixture's system
 * agree with the typed sheet. Tests change the settings or the sheet step by step, so later checks
 * in a test rest on the values left by earlier ones. The text export and the figure table are also
 * tested on responses filled in by hand, where the expected output can be spelled out in full.
 */
#include "response/driver_system.h"
#include "response/figure_table.h"
#include "response/port_tuning.h"
#include "response/response_data_text.h"
#include "response/response_model.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"
#include "tests/core/twelve_inch_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

namespace {

using enum TField;

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;

// The 12-inch example with its driver data and 500 W, its port as yet uncut.
class PowerFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sheet is filled first, then the diameter is typed. No port length is typed here, so
        // a test that wants the curves of the port as cut has to enter one itself.
        TypeTwelveInch(Sheet);
        Sheet.SetText(EditPortDiameter, "10");
        Settings.Sd = 480;
        Settings.Xmax = 12;
        Settings.Re = 3.6L;
        Settings.Qes = 0.45L;
        Settings.Pe = 300;
        Settings.Power = 500;
    }

    // The same box as the response computes it, for checking its figures along the curve.
    TDriverSystem System() const
    {
        // These five values repeat what the sheet yields for the 12-inch example. They are not
        // read from it, so a change to the typed sheet has to be made here as well, or the two
        // computations describe different boxes.
        TDriverSystem system;
        system.Fs = 44;
        system.Qts = 0.414L;
        system.Vas = 59.47L;
        system.Vb = 64.77L;
        system.Fb = 42.84L;
        // From here on the values follow Settings as they are at the moment of the call. A test
        // that changes the power or the filter must call System again, because a system built
        // earlier keeps the old values.
        system.QL = Settings.QL;
        system.Qes = Settings.Qes;
        system.Re = Settings.Re;
        system.Sd = Settings.Sd;
        system.Power = Settings.Power;
        // Fixed to the diameter typed in SetUp. A test that wants another port overwrites this
        // field in its own copy.
        system.PortDiameter = 10;
        // Without a corner frequency the system keeps its default filter member, and the order
        // alone has no effect here.
        if (Settings.SubsonicHz)
            system.Subsonic = { Settings.SubsonicOrder, *Settings.SubsonicHz };
        return system;
    }

    TDesignSheet Sheet;
    // GoogleTest builds a new fixture for each test, so changes to the sheet and settings last to
    // the end of one test and do not reach the next.
    TResponseSettings Settings;
};

// The highest value over low..high Hz on a grid a hundred times finer than the plotted one.
template<typename TValue>
TExtended FineMaximum(
    const TDriverSystemModel &model, TValue value, TExtended low = 10, TExtended high = 200)
{
    // Starting from zero suits magnitudes such as excursion and air speed. A quantity that is
    // negative over the whole range would come back as 0.
    TExtended highest = 0;
    // The steps are even in the logarithm of the frequency, with both ends included: i = 0 gives
    // low and i = 20000 gives high. From 10 to 200 Hz each step is a factor of 20^(1/20000), about
    // 1.00015, so the grid misses a smooth peak by very little, and tolerances near 1e-6 can hold.
    for (int i = 0; i <= 20000; ++i)
        highest = std::max(highest, value(model.At(low * std::pow(high / low, i / 20000.0L))));
    return highest;
}

TExtended Excursion(const TSystemPoint &point)
{
    return point.ExcursionMm;
}

TEST_F(PowerFigures, TheSmallestPortPeaksAtSeventeenMetresPerSecond)
{
    const TResponse response = ComputeResponse(Sheet, Settings);
    // The assertions stop the test before an empty optional is dereferenced below.
    ASSERT_TRUE(response.PowerFigures.MinPortDiameter);
    ASSERT_TRUE(response.PowerFigures.PeakPortVelocity);
    const TExtended diameter = *response.PowerFigures.MinPortDiameter;
    // The model is run again with the suggested diameter in place of 10 cm. The peak is then
    // searched on the fine grid, independently of how the diameter was found.
    TDriverSystem cut = System();
    cut.PortDiameter = diameter;
    const TExtended peak =
        FineMaximum(TDriverSystemModel(cut), [](const TSystemPoint &p) { return p.PortVelocity; });
    EXPECT_NEAR(static_cast<double>(peak), 17, 1e-6);
    // The sheet's 10 cm port is faster by the ratio of the areas.
    EXPECT_NEAR(*response.PowerFigures.PeakPortVelocity,
        static_cast<double>(17 * diameter * diameter / 100), 1e-6);
    // The suggested length belongs to the suggested diameter, not to the sheet's 10 cm, because a
    // wider port must be longer to give the same 42.84 Hz in 64.77 litres.
    EXPECT_NEAR(*response.PowerFigures.MinPortLength,
        static_cast<double>(PortLengthFor(42.84L, diameter, 64.77L)), 1e-9);
}

TEST_F(PowerFigures, ExcursionLimitsHoldAlongTheCurve)
{
    // No filter is set yet, so these figures describe the bare box, whose excursion grows towards
    // low frequencies.
    const TResponse first = ComputeResponse(Sheet, Settings);
    const TPowerFigures &figures = first.PowerFigures;
    ASSERT_TRUE(figures.XmaxPassedBelowHz);
    {
        // Xmax is reached there, and nowhere above it.
        const TDriverSystemModel model(System());
        EXPECT_NEAR(
            static_cast<double>(model.At(*figures.XmaxPassedBelowHz).ExcursionMm), 12, 1e-9);
        for (const TCurvePoint &point : first.Curve)
            EXPECT_TRUE(point.Frequency <= *figures.XmaxPassedBelowHz || point.ExcursionMm <= 12)
                << point.Frequency;
    }
    // The lowest subsonic filter brings the highest excursion down to Xmax, and no lower one
    // does.
    ASSERT_TRUE(figures.SubsonicForXmaxHz);
    // Each order is checked from both sides: at the reported corner the peak equals Xmax, 0.1 %
    // higher the cone no longer passes it, and 0.1 % lower it does.
    for (const int order : { 2, 4 }) {
        SCOPED_TRACE(order);
        Settings.SubsonicOrder = order;
        // Clears the filter left by the previous round, so that the corner for each order is
        // computed from settings without one.
        Settings.SubsonicHz.reset();
        const TExtended corner = *ComputeResponse(Sheet, Settings).PowerFigures.SubsonicForXmaxHz;
        Settings.SubsonicHz = corner;
        // From where the excursion has flattened out, below the plotted frequencies.
        EXPECT_NEAR(
            static_cast<double>(FineMaximum(TDriverSystemModel(System()), Excursion, 2)), 12, 1e-5);
        Settings.SubsonicHz = corner * 1.001L;
        EXPECT_FALSE(ComputeResponse(Sheet, Settings).PowerFigures.XmaxPassedBelowHz);
        Settings.SubsonicHz = corner * 0.999L;
        EXPECT_TRUE(ComputeResponse(Sheet, Settings).PowerFigures.XmaxPassedBelowHz);
    }
    // At the largest power the excursion peaks at Xmax, and the sentence says it stays within;
    // a watt more passes it where it peaks. Behind a second-order filter that is below its
    // corner.
    for (const int order : { 2, 4 }) {
        SCOPED_TRACE(order);
        Settings.SubsonicOrder = order;
        Settings.SubsonicHz = 30;
        // The power is put back because the previous round ends with it at one watt above that
        // round's limit.
        Settings.Power = 500;
        // Excursion grows with the square root of the power, so the limit follows from the peak at
        // any power. A peak of 15 mm at 500 W, for example, would give 500·(12/15)² = 320 W.
        const double largest = *ComputeResponse(Sheet, Settings).PowerFigures.ExcursionPowerLimit;
        Settings.Power = largest;
        const TDriverSystemModel model(System());
        EXPECT_NEAR(static_cast<double>(FineMaximum(model, Excursion, 2)), 12, 1e-5);
        // Searching only from 30 Hz upwards gives a clearly lower peak than searching from 2 Hz,
        // which places the highest excursion below the corner of the second-order filter.
        if (order == 2) {
            EXPECT_LT(static_cast<double>(FineMaximum(model, Excursion, 30)), 11.9);
        }
        // Exactly at the limit, rounding could tip the peak to either side of Xmax. Taking off a
        // billionth of the power lowers the excursion by about 6e-9 mm, enough to make the answer
        // definite.
        Settings.Power = largest * (1 - 1e-9);
        const TResponse within = ComputeResponse(Sheet, Settings);
        EXPECT_TRUE(within.PowerFigures.XmaxBands.empty());
        EXPECT_NE(within.PowerTexts.Excursion.find(" stays within "), std::string::npos);
        Settings.Power = largest + 1;
        const TResponse over = ComputeResponse(Sheet, Settings);
        // The size is asserted before front is called, since front on an empty vector is
        // undefined.
        ASSERT_EQ(over.PowerFigures.XmaxBands.size(), 1u);
        const TFrequencyBand band = over.PowerFigures.XmaxBands.front();
        // With a filter the excursion falls again at the low end, so the band is closed on both
        // sides instead of reaching down to 0.
        EXPECT_GT(band.Low, 10);
        if (order == 2) {
            EXPECT_LT(band.High, 30);
        }
        // A new model is needed here, as the one above was built at the limit itself and not at
        // one watt more. Both edges of the band must lie where the excursion crosses 12 mm.
        const TDriverSystemModel overModel(System());
        EXPECT_NEAR(static_cast<double>(overModel.At(band.Low).ExcursionMm), 12, 1e-9);
        EXPECT_NEAR(static_cast<double>(overModel.At(band.High).ExcursionMm), 12, 1e-9);
    }
}

TEST_F(PowerFigures, WithoutAFilterTheStaticExcursionBoundsTheLargestPower)
{
    // Below the tuning the excursion of this driver still climbs under 10 Hz, to the cone on its
    // suspension alone: x0 = √2·√(P·Re)·Bl·Cms/Re, Bl² = 2π·Fs·Mms·Re/Qes.
    const TExtended sd = 480e-4L;
    // Worked in SI units: Cms = Vas/(ρ·c²·Sd²) with Vas in m³ and Sd in m², about 1.82e-4 m/N. The
    // moving mass then follows from the resonance at 44 Hz, about 0.072 kg, and Bl from Qes, about
    // 12.6 T·m.
    const TExtended cms = 59.47e-3L / (1.20L * 344.14L * 344.14L * sd * sd);
    const TExtended mms = 1 / (std::pow(2 * Pi * 44, 2) * cms);
    const TExtended bl = std::sqrt(2 * Pi * 44 * mms * 3.6L / 0.45L);
    // Peak excursion in mm for one watt, hence the √2 and the factor 1e3. It comes to about 1.71
    // mm, which is about 38 mm at 500 W, and would put the limit near (12/1.71)² = 49 W if no
    // point of the curve lies higher.
    const TExtended perWatt = std::sqrt(2.0L) * std::sqrt(3.6L) * bl * cms / 3.6L * 1e3L;
    // The fine search runs at 500 W, so its result is divided by √500 to compare it with the
    // one-watt value. The larger of the two sets the limit.
    const TExtended highest = std::max(
        perWatt, FineMaximum(TDriverSystemModel(System()), Excursion, 2) / std::sqrt(500.0L));
    const TPowerFigures figures = ComputeResponse(Sheet, Settings).PowerFigures;
    ASSERT_TRUE(figures.ExcursionPowerLimit);
    // The ratio is compared with 1 so that the tolerance is relative and does not depend on the
    // size of the power.
    EXPECT_NEAR(
        *figures.ExcursionPowerLimit / static_cast<double>(std::pow(12 / highest, 2)), 1, 1e-7);
    ASSERT_TRUE(figures.LargestPower);
    EXPECT_EQ(*figures.LargestPower, *figures.ExcursionPowerLimit);
    EXPECT_EQ(figures.FirstLimit, TPowerLimit::ConeExcursion);
    // At 500 W it passes Xmax all the way down: one band, open below.
    ASSERT_EQ(figures.XmaxBands.size(), 1u);
    // A low edge of 0 marks a band with no lower end, although the plotted curve begins at 10 Hz.
    EXPECT_EQ(figures.XmaxBands.front().Low, 0);
    EXPECT_EQ(figures.XmaxBands.front().High, *figures.XmaxPassedBelowHz);
}

TEST_F(PowerFigures, SplInTheCarAtTheTuningFromTheEfficiency)
{
    const TResponse response = ComputeResponse(Sheet, Settings);
    // η0 = 4π²Fs³Vas/(c³Qes); 1 W gives 10·log10(η0·ρc/(2π·(20 µPa)²)) at 1 m in half space.
    const TExtended c = 344.14L;
    // Vas is converted to m³ and Qes is 0.45, which gives an efficiency of about 1.1 %. With 500 W
    // the passband level on the next line comes to about 119.5 dB.
    const TExtended eta0 = 4 * Pi * Pi * std::pow(44.0L, 3) * 59.47e-3L / (std::pow(c, 3) * 0.45L);
    const TExtended passband = 10 * std::log10(eta0 * 500 * 1.2L * c / (2 * Pi * 400e-12L));
    // The box's own response at its tuning is added in dB. The arguments stand in the order Fs,
    // Qts, Vas, Vb, Fb, QL, and the 7 has to equal the QL in Settings for the sums to agree.
    const TExtended shape =
        TVentedBoxResponse({ 44, 0.414L, 59.47L, 64.77L, 42.84L, 7 }).LevelDb(42.84L);
    // The car's gain rises as the frequency falls and is capped at 20 dB, a cap reached near 27.6
    // Hz. At 42.84 Hz it is about 12.6 dB, so the cap plays no part in this figure.
    const TExtended gain = std::min(10 * std::log10(1 + std::pow(87 / 42.84L, 4)), 20.0L);
    EXPECT_NEAR(*response.PowerFigures.SplInCarAtTuningDb,
        static_cast<double>(passband + shape + gain), 1e-9);
    ASSERT_TRUE(response.PowerFigures.MaxSplInCarDb);
    // No plotted point may lie above the reported maximum. The small allowance covers rounding
    // only.
    for (const TCurvePoint &point : response.Curve)
        EXPECT_LE(point.SplInCarDb, *response.PowerFigures.MaxSplInCarDb + 1e-12);
}

TEST_F(PowerFigures, SentencesGiveTheFigures)
{
    const TResponse response = ComputeResponse(Sheet, Settings);
    const TPowerTexts &texts = response.PowerTexts;
    const TPowerFigures &figures = response.PowerFigures;
    // Rounds to the nearest whole number. Where a sentence must err to one side, the caller
    // applies ceil first, and lround then only converts the type.
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    // The frequency is rounded up so that the sentence never gives a limit below the real one: a
    // crossing at 37.2 Hz reads as 38 Hz.
    EXPECT_EQ(texts.Excursion,
        "At 500 W the cone passes Xmax (12 mm) below " +
            whole(std::ceil(*figures.XmaxPassedBelowHz)) + " Hz");
    // Rounded up as well, since a filter set lower than the exact corner would let the cone pass
    // Xmax. The order 4 comes from the settings, which this test leaves at their default.
    EXPECT_EQ(texts.Subsonic,
        "A subsonic filter of order 4 at " + whole(std::ceil(*figures.SubsonicForXmaxHz)) +
            " Hz or higher keeps it within Xmax");
    EXPECT_EQ(texts.PortVelocity,
        "Port air peaks at " + whole(*figures.PeakPortVelocity) + " m/s at " +
            whole(*figures.PeakPortVelocityHz) + " Hz: above 17 m/s, the port will be heard");
    EXPECT_EQ(texts.PortSize.substr(0, 16), "A round port of ");
    // The power is rounded down, so the printed number of watts does not exceed the limit. The
    // level at the end depends on the model, so only the start and the last words are compared.
    const std::string power = "Largest amplifier power: " +
        std::to_string(static_cast<long>(std::floor(*figures.ExcursionPowerLimit))) +
        " W, where the cone reaches Xmax; the thermal rating allows 300 W, for up to ";
    EXPECT_EQ(texts.Power.substr(0, power.size()), power);
    EXPECT_EQ(texts.Power.substr(texts.Power.size() - 14), " dB in the car");

    // Enough Xmax: the thermal rating of both drivers limits first.
    Settings.Xmax = 40;
    // The argument is the list's index, not the number of drivers: index 1 selects two, which
    // doubles the thermal rating to 600 W.
    Sheet.SelectIndex(ComboBoxElements, 1);
    const TResponse pair = ComputeResponse(Sheet, Settings);
    EXPECT_EQ(pair.PowerTexts.Excursion,
        "At 500 W the cone stays within Xmax (40 mm) at every frequency");
    EXPECT_EQ(pair.PowerFigures.FirstLimit, TPowerLimit::ThermalRating);
    EXPECT_EQ(pair.PowerFigures.LargestPower, 600);
    EXPECT_EQ(pair.PowerTexts.Subsonic, "It needs no subsonic filter to stay within Xmax");
    // The length counts bytes, not characters. The multiplication sign takes two bytes in UTF-8,
    // which makes this beginning 68 long.
    EXPECT_EQ(pair.PowerTexts.Power.substr(0, 68),
        "Largest amplifier power: 600 W, the thermal rating (2 × 300 W); the");

    // Without Sd the cone's limit is not known, nor which limit comes first: the rating alone.
    Settings.Sd.reset();
    const TResponse unknownCone = ComputeResponse(Sheet, Settings);
    EXPECT_FALSE(unknownCone.PowerFigures.ExcursionPowerLimit);
    EXPECT_FALSE(unknownCone.PowerFigures.LargestPower);
    EXPECT_FALSE(unknownCone.PowerFigures.FirstLimit);
    const std::string rating = "The thermal rating (2 × 300 W) allows 600 W, for up to ";
    EXPECT_EQ(unknownCone.PowerTexts.Power.substr(0, rating.size()), rating);
    // The level needs Qes for the efficiency. Without it the sentence ends after the rating and
    // makes no statement about loudness.
    Settings.Qes.reset();
    EXPECT_EQ(ComputeResponse(Sheet, Settings).PowerTexts.Power,
        "The thermal rating (2 × 300 W) allows 600 W");
}

TEST_F(PowerFigures, WhatIsMissingIsLeftOutAndNamed)
{
    struct TCase {
        const char *Name;
        void (*Drop)(TResponseSettings &);
        // What is expected after the change: the first four say which groups of curves can be
        // computed, the last whether a sentence about power remains.
        bool Spl, Excursion, PortVelocity, Impedance, PowerText;
    };
    // Each row removes or spoils an input and states what survives. The sound level needs the
    // power and Qes but neither Sd nor Re, excursion also needs Sd, and impedance needs Re but no
    // power. Qes equal to Qts counts as unusable, because 1/Qts = 1/Qes + 1/Qms leaves no finite
    // Qms. The power sentence disappears only when both Xmax and Pe are gone.
    const TCase cases[] = {
        { "everything", [](TResponseSettings &) {}, true, true, true, true, true },
        { "no power", [](TResponseSettings &s) { s.Power.reset(); }, false, false, false, true,
            true },
        { "no Qes", [](TResponseSettings &s) { s.Qes.reset(); }, false, false, false, false, true },
        { "Qes at Qts", [](TResponseSettings &s) { s.Qes = 0.414; }, false, false, false, false,
            true },
        { "no Sd", [](TResponseSettings &s) { s.Sd.reset(); }, true, false, true, true, true },
        { "no Re", [](TResponseSettings &s) { s.Re.reset(); }, true, true, true, false, true },
        { "no Xmax, no Pe",
            [](TResponseSettings &s) {
                s.Xmax.reset();
                s.Pe.reset();
            },
            true, true, true, true, false },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        // Every row starts from a copy of the full settings, so one row's removal does not carry
        // over to the next.
        TResponseSettings settings = Settings;
        row.Drop(settings);
        const TResponse response = ComputeResponse(Sheet, settings);
        EXPECT_EQ(response.Has.Spl, row.Spl);
        EXPECT_EQ(response.Has.Excursion, row.Excursion);
        EXPECT_EQ(response.Has.PortVelocity, row.PortVelocity);
        EXPECT_EQ(response.Has.Impedance, row.Impedance);
        EXPECT_EQ(!response.PowerTexts.Spl.empty(), row.Spl);
        EXPECT_EQ(!response.PowerTexts.PortVelocity.empty(), row.PortVelocity);
        EXPECT_EQ(!response.PowerTexts.Power.empty(), row.PowerText);
        // The line at Xmax is drawn only with an excursion curve to compare it with and a value
        // for Xmax itself.
        EXPECT_EQ(response.XmaxLine.has_value(), row.Excursion && settings.Xmax.has_value());
        // Missing inputs leave out quantities, not points: the curve keeps its full length in
        // every row.
        EXPECT_EQ(response.Curve.size(), static_cast<std::size_t>(ResponsePointCount));
    }
    // 0.4 lies below Qts = 0.414. The whole list is compared, so this must be the only note.
    Settings.Qes = 0.4L;
    EXPECT_EQ(ComputeResponse(Sheet, Settings).InputNotes,
        std::vector<std::string> { "Qes must be above Qts (0.414) to see SPL, excursion, port air "
                                   "velocity and impedance" });
}

TEST_F(PowerFigures, TheSubsonicFilterLeavesTheLevelCurvesTheBoxsOwn)
{
    const TResponse open = ComputeResponse(Sheet, Settings);
    Settings.SubsonicHz = 25;
    Settings.SubsonicOrder = 4;
    const TResponse filtered = ComputeResponse(Sheet, Settings);
    ASSERT_EQ(filtered.Curve.size(), open.Curve.size());
    for (std::size_t i = 0; i < open.Curve.size(); ++i) {
        const TCurvePoint &a = open.Curve[i];
        const TCurvePoint &b = filtered.Curve[i];
        SCOPED_TRACE(a.Frequency);
        // Compared for exact equality: the filter must not enter the computation of these two
        // curves at all, not even by rounding.
        EXPECT_EQ(b.FreeSpaceDb, a.FreeSpaceDb);
        EXPECT_EQ(b.InCarDb, a.InCarDb);
        // The drive alone is filtered: |H|² = 1/(1 + (fc/f)⁸).
        const double filterDb = -10 * std::log10(1 + std::pow(25 / a.Frequency, 8));
        EXPECT_NEAR(b.SplDb - a.SplDb, filterDb, 1e-9);
        EXPECT_NEAR(b.SplInCarDb - a.SplInCarDb, filterDb, 1e-9);
        EXPECT_GT(b.GroupDelayMs, a.GroupDelayMs);
    }
    EXPECT_EQ(filtered.F3FreeSpaceText, open.F3FreeSpaceText);
    // The box's own F3 in the car stays, and the one with the filter follows it.
    EXPECT_EQ(filtered.F3InCar.Frequency, open.F3InCar.Frequency);
    EXPECT_FALSE(open.F3InCarFiltered);
    ASSERT_TRUE(filtered.F3InCarFiltered);
    EXPECT_GT(filtered.F3InCarFiltered->Frequency, open.F3InCar.Frequency);
    EXPECT_EQ(filtered.F3InCarText, open.F3InCarText + "; with the subsonic filter 24.5 Hz");
}

TEST_F(PowerFigures, CurvesAsCutFollowThePortsRealTuning)
{
    // Without a port length there is no real tuning to follow, so the value is absent.
    EXPECT_FALSE(ComputeResponse(Sheet, Settings).CutTuning);
    Sheet.SetText(EditPortLength, "20");
    const TResponse response = ComputeResponse(Sheet, Settings);
    ASSERT_TRUE(response.CutTuning);
    // A 20 cm port is longer than the design needs and tunes the box lower, to about 36.5 Hz
    // instead of 42.84 Hz. This keeps the two curves distinguishable.
    const TExtended tuning = PortTuning(10, 20, 64.77L);
    EXPECT_NEAR(*response.CutTuning, static_cast<double>(tuning), 1e-12);
    const TVentedBoxResponse cut({ 44, 0.414L, 59.47L, 64.77L, tuning, 7 });
    ASSERT_EQ(response.CutCurve.size(), response.Curve.size());
    for (const TCurvePoint &point : response.CutCurve)
        EXPECT_NEAR(point.FreeSpaceDb, static_cast<double>(cut.LevelDb(point.Frequency)), 1e-9);
    // The port holds the cone still at its own tuning: the dips of the two excursions differ.
    const auto dip = [](const std::vector<TCurvePoint> &curve) {
        // Fifty points are skipped at each end, because excursion keeps falling towards high
        // frequencies and the top of the range could otherwise be taken for the dip. The curve
        // must therefore have more than a hundred points.
        return std::min_element(curve.begin() + 50, curve.end() - 50,
            [](const TCurvePoint &a, const TCurvePoint &b) {
                return a.ExcursionMm < b.ExcursionMm;
            })
            ->Frequency;
    };
    EXPECT_NEAR(dip(response.Curve), 42.84, 1.5);
    EXPECT_NEAR(dip(response.CutCurve), static_cast<double>(tuning), 1.5);
}

TEST_F(PowerFigures, ExtremeValuesNeverRaiseNorGiveNanOrInfinity)
{
    struct TCase {
        const char *Name;
        void (*Change)(TResponseSettings &);
        const char *PortLength;
        int Elements = 0; // the list's index
    };
    // Values near 1e300 and 1e-300 still fit a double, but their squares and products do not. The
    // largest Pe on four drivers makes even the plain sum of the ratings exceed a double.
    const TCase cases[] = {
        { "tiny power", [](TResponseSettings &s) { s.Power = 1e-300L; }, "20" },
        { "huge power", [](TResponseSettings &s) { s.Power = 1e300L; }, "20" },
        { "tiny cone", [](TResponseSettings &s) { s.Sd = 1e-300L; }, "20" },
        { "huge cone", [](TResponseSettings &s) { s.Sd = 1e300L; }, "20" },
        { "huge Qes", [](TResponseSettings &s) { s.Qes = 1e300L; }, "20" },
        { "tiny Re", [](TResponseSettings &s) { s.Re = 1e-300L; }, "20" },
        { "tiny Xmax", [](TResponseSettings &s) { s.Xmax = 1e-300L; }, "20" },
        { "huge Xmax and Pe", [](TResponseSettings &s) { s.Xmax = s.Pe = 1e300L; }, "20" },
        { "huge Xmax", [](TResponseSettings &s) { s.Xmax = 1e300L; }, "20" },
        { "largest Pe on four drivers",
            [](TResponseSettings &s) { s.Pe = std::numeric_limits<double>::max(); }, "20", 3 },
        { "filter far below", [](TResponseSettings &s) { s.SubsonicHz = 1e-300L; }, "20" },
        { "filter far above", [](TResponseSettings &s) { s.SubsonicHz = 1e300L; }, "20" },
        { "second order far above",
            [](TResponseSettings &s) {
                s.SubsonicHz = 1e300L;
                s.SubsonicOrder = 2;
            },
            "20" },
        { "huge port length", [](TResponseSettings &) {}, "1e300" },
        { "tiny port length", [](TResponseSettings &) {}, "1e-300" },
        { "lossless box", [](TResponseSettings &s) { s.QL = 1e300L; }, "20" },
        { "leaking box", [](TResponseSettings &s) { s.QL = 1e-300L; }, "20" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TResponseSettings settings = Settings;
        row.Change(settings);
        // The sheet is shared by all rows, so each row sets both the length and the number of
        // drivers and nothing remains from the row before.
        Sheet.SetText(EditPortLength, row.PortLength);
        Sheet.SelectIndex(ComboBoxElements, row.Elements);
        const TResponse response = ComputeResponse(Sheet, settings);
        // An empty note shows that the response was really computed. Otherwise the loops below
        // could pass on empty curves.
        EXPECT_EQ(response.Note, "");
        for (const std::vector<TCurvePoint> *curve : { &response.Curve, &response.CutCurve })
            for (const TCurvePoint &p : *curve)
                for (const double value : { p.FreeSpaceDb, p.InCarDb, p.SplDb, p.SplInCarDb,
                         p.ExcursionMm, p.PortVelocity, p.GroupDelayMs, p.ImpedanceOhm })
                    ASSERT_TRUE(std::isfinite(value)) << p.Frequency;
        // A figure beyond what a double holds is left out, never infinite.
        const TPowerFigures &f = response.PowerFigures;
        for (const std::optional<double> &figure :
            { f.XmaxPassedBelowHz, f.PeakPortVelocity, f.PeakPortVelocityHz, f.MinPortDiameter,
                f.MinPortLength, f.ExcursionPowerLimit, f.ThermalPowerLimit, f.LargestPower,
                f.SplInCarAtTuningDb, f.MaxSplInCarDb, f.MaxSplInCarHz })
            EXPECT_TRUE(!figure || std::isfinite(*figure)) << *figure;
        const TPowerTexts &texts = response.PowerTexts;
        for (const std::string *text : { &texts.Excursion, &texts.Subsonic, &texts.PortVelocity,
                 &texts.PortSize, &texts.Power, &texts.Spl })
            EXPECT_EQ(text->find("NAN"), std::string::npos) << *text;
        // The export is run as well, so that formatting such values is covered along with
        // computing them.
        EXPECT_FALSE(ResponseDataText(response, '.').empty());
    }
}

TEST(ResponseDataText, ColumnsInTheirOrderEachOnlyWithItsInputs)
{
    TResponse response;
    // The fields stand in the order frequency, free space, in the car, SPL, SPL in the car,
    // excursion, port velocity, group delay, impedance. The values probe the rounding: 88.555 must
    // give 88.56, 9.4949 must give 9.49, and -0.004 must give 0.00 without a minus sign.
    response.Curve = { { 10, -30.126, -1.5, 88.555, 108.5, 36.3425, 14.754, 9.4949, 4.2151 },
        { 200, -0.004, 0.151, 119.5, 119.65, 1.7614, 0.65, 0.454, 4.17 } };
    // With none of the Has flags set, only the box's own columns appear. The decimal sign is the
    // caller's choice, and tabs separate the columns, so a comma in a number does no harm.
    EXPECT_EQ(ResponseDataText(response, ','),
        "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tGroup delay (ms)\n"
        "10,00\t-30,13\t-1,50\t9,49\n"
        "200,00\t0,00\t0,15\t0,45\n");
    // The flags stand for SPL, excursion, port velocity and impedance. The first one governs two
    // columns, so all four together add five.
    response.Has = { true, true, true, true };
    EXPECT_EQ(ResponseDataText(response, '.'),
        "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tSPL (dB)\tSPL in the car (dB)\t"
        "Cone excursion (mm)\tPort air velocity (m/s)\tGroup delay (ms)\tImpedance (ohm)\n"
        "10.00\t-30.13\t-1.50\t88.56\t108.50\t36.343\t14.75\t9.49\t4.22\n"
        "200.00\t0.00\t0.15\t119.50\t119.65\t1.761\t0.65\t0.45\t4.17\n");
    response.Has = { false, true, false, true };
    const std::string text = ResponseDataText(response, '.');
    EXPECT_EQ(text.substr(0, text.find('\n')),
        "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tCone excursion (mm)\tGroup delay (ms)\t"
        "Impedance (ohm)");
    // Without a curve there is not even a heading line.
    EXPECT_EQ(ResponseDataText(TResponse {}, '.'), "");
}

TEST_F(PowerFigures, DataTextHasOneLinePerPlottedFrequency)
{
    const TResponse response = ComputeResponse(Sheet, Settings);
    const std::string text = ResponseDataText(response, '.');
    // An empty line separates the curves from the figures. Adding 1 keeps the newline that ends
    // the last row, so the count below is one heading plus one line per point.
    const std::string curves = text.substr(0, text.find("\n\n") + 1);
    EXPECT_EQ(std::count(curves.begin(), curves.end(), '\n'), ResponsePointCount + 1);
    // Nine columns need eight tabs on every line, the heading included.
    EXPECT_EQ(std::count(curves.begin(), curves.end(), '\t'), 8 * (ResponsePointCount + 1));
    EXPECT_EQ(text.substr(curves.size()), "\n" + FigureTableText(response, '.'));
}

// The figures as a spreadsheet reads them, rounded to the safe side as the sentences are.
TEST(FigureTable, EachFigureWithItsUnitRoundedToTheSafeSide)
{
    TResponse response;
    response.Curve = { { 10, -30, -1.5, 0, 0, 0, 0, 9.5, 0 } };
    // Without figures the table has no heading either, and the export must not end in an empty
    // section.
    EXPECT_EQ(FigureTableText(response, '.'), "");
    EXPECT_EQ(ResponseDataText(response, '.').find("Figure"), std::string::npos);

    TPowerFigures &power = response.PowerFigures;
    // The values are chosen so that the direction of rounding shows: 420.97 W goes down to 420,
    // 23.02 Hz goes up to 24 and 12.41 cm goes up to 12.5, while the port air peak of 26.349 goes
    // to the nearest tenth, 26.3.
    power.LargestPower = 420.97;
    power.FirstLimit = TPowerLimit::ConeExcursion;
    power.SubsonicForXmaxHz = 23.02;
    power.SubsonicForXmaxOrder = 2;
    power.PeakPortVelocity = 26.349;
    power.PeakPortVelocityHz = 38.96;
    power.MinPortDiameter = 12.41;
    response.LengthToCut = 45.06;
    response.TuningToCut = 36.449;
    response.F3FreeSpace = { TF3Kind::Found, 41.66L };
    response.F3FreeSpaceText = "Predicted F3 in free space: 41.7 Hz";
    response.F3InCar = { TF3Kind::BelowRange, 10 };
    response.F3InCarText = "Predicted F3 in the car: below 10 Hz";
    EXPECT_EQ(FigureTableText(response, ','),
        "Figure\tValue\tUnit\n"
        "Largest amplifier power\t420\tW\n"
        "First limit\tcone excursion\t\n"
        "Smallest subsonic filter\t24\tHz\n"
        "Subsonic filter order\t2\t\n"
        "Port air peak\t26,3\tm/s\n"
        "Port air peak at\t39,0\tHz\n"
        "Smallest quiet port diameter\t12,5\tcm\n"
        "Length to cut\t45,1\tcm\n"
        "Tuning as cut\t36,4\tHz\n"
        "F3 in free space\t41,7\tHz\n"
        "F3 in the car\tbelow 10\tHz\n");
    EXPECT_EQ(ResponseDataText(response, ','),
        "Frequency (Hz)\tFree space (dB)\tIn the car (dB)\tGroup delay (ms)\n"
        "10,00\t-30,00\t-1,50\t9,50\n"
        "\n" +
            FigureTableText(response, ','));

    // The thermal rating first; no filter needed, or none enough; a figure without its inputs
    // leaves its line out.
    struct TCase {
        const char *Name;
        void (*Change)(TResponse &);
        const char *Line;
        bool Present;
        // Counted against the full table of 12 lines, heading included. A negative number means
        // that the change adds a line.
        int LinesLeftOut;
    };
    // Two special values of the filter corner are covered: 0 means that no filter is needed and
    // infinity that none is enough, and both print words in place of a number. For lines that must
    // be absent only the label is searched, so that the line would be found whatever its value.
    const TCase cases[] = {
        { "thermal first",
            [](TResponse &r) { r.PowerFigures.FirstLimit = TPowerLimit::ThermalRating; },
            "First limit\tthermal rating\t\n", true, 0 },
        { "no filter needed", [](TResponse &r) { r.PowerFigures.SubsonicForXmaxHz = 0; },
            "Smallest subsonic filter\tnone needed\tHz\n", true, 0 },
        { "no filter enough",
            [](TResponse &r) {
                r.PowerFigures.SubsonicForXmaxHz = std::numeric_limits<double>::infinity();
            },
            "Smallest subsonic filter\tnone is enough\tHz\n", true, 0 },
        { "F3 above",
            [](TResponse &r) {
                r.F3FreeSpace = { TF3Kind::AboveRange, 200 };
            },
            "F3 in free space\tabove 200\tHz\n", true, 0 },
        { "no cone data",
            [](TResponse &r) {
                r.PowerFigures.LargestPower.reset();
                r.PowerFigures.FirstLimit.reset();
            },
            "Largest amplifier power", false, 2 },
        { "no port that tunes so high",
            [](TResponse &r) {
                r.LengthToCut.reset();
                r.TuningToCut.reset();
            },
            "Length to cut", false, 2 },
        { "no F3 sentence", [](TResponse &r) { r.F3InCarText.clear(); }, "F3 in the car", false,
            1 },
        { "with a subsonic filter",
            [](TResponse &r) {
                r.F3InCarFiltered = TF3 { TF3Kind::Found, 24.46L };
            },
            "F3 in the car\tbelow 10\tHz\nF3 in the car with the subsonic filter\t24.5\tHz\n", true,
            -1 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TResponse changed = response;
        row.Change(changed);
        const std::string table = FigureTableText(changed, '.');
        EXPECT_EQ(table.find(row.Line) != std::string::npos, row.Present) << table;
        EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 12 - row.LinesLeftOut);
    }
}

// The port's figures against the port check's formula, Fb² = 23562.5·D²/(Vb·(L + 0.732·D)),
// worked by hand for the 10 cm port in 64.77 litres.
TEST_F(PowerFigures, FigureTableGivesThePortCheck)
{
    Sheet.SetText(EditPortLength, "20");
    const TResponse response = ComputeResponse(Sheet, Settings);
    // L = 23562.5·100/(42.84²·64.77) - 7.32 = 12.50 cm, cut a hair long, which tunes it a hair
    // below Fc: the sheet's own 20 cm would give √(2356250/(64.77·27.32)) = 36.49 Hz instead.
    ASSERT_TRUE(response.LengthToCut);
    // The allowance is wider upwards because the length is deliberately a little long. The lower
    // margin covers the rounding of the hand calculation.
    EXPECT_GE(*response.LengthToCut, 12.50 - 0.005);
    EXPECT_LE(*response.LengthToCut, 12.50 + 0.015);
    ASSERT_TRUE(response.TuningToCut);
    EXPECT_LE(*response.TuningToCut, 42.84);
    EXPECT_GE(*response.TuningToCut, 42.80);
    const std::string table = FigureTableText(response, '.');
    EXPECT_NE(table.find("\nLength to cut\t12.5\tcm\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nTuning as cut\t42.8\tHz\n"), std::string::npos) << table;
    EXPECT_NE(table.find("\nFirst limit\tcone excursion\t\n"), std::string::npos) << table;
    const std::string largest = "\nLargest amplifier power\t" +
        std::to_string(static_cast<long>(std::floor(*response.PowerFigures.LargestPower))) +
        "\tW\n";
    EXPECT_NE(table.find(largest), std::string::npos) << table;
    // The newline put before each label ties the match to the start of a line, so a label inside
    // another line does not count.
    for (const char *figure :
        { "Smallest subsonic filter\t", "Port air peak\t", "Port air peak at\t",
            "Smallest quiet port diameter\t", "F3 in free space\t", "F3 in the car\t" })
        EXPECT_NE(table.find(std::string("\n") + figure), std::string::npos) << figure;
    // A port too narrow to tune so high has no length to cut.
    Sheet.SetText(EditPortDiameter, "0.5");
    // With D = 0.5 the formula gives 23562.5·0.25/(42.84²·64.77) - 0.366 = 0.050 - 0.366, a
    // negative length, so the value is left empty.
    EXPECT_FALSE(ComputeResponse(Sheet, Settings).LengthToCut);
}

} // namespace
