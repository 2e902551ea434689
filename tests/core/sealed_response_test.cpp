/*
 * Checks the sealed-box figures, their one-line text, the plotted curve and the reading of a typed
 * volume against physics worked out again here. Helpers supply one driver and its settings, a
 * mechanical model for level and excursion, the textbook high-pass and the cabin gain; the tests
 * add these in dB and compare. The helpers call none of the response code, so an error there
 * cannot cancel itself out. Volumes are in litres, cone areas in cm² and excursions in mm peak,
 * and the mechanical model converts them to SI units first.
 */
#include "response/cabin_gain.h"
#include "response/response_model.h"
#include "response/sealed_box.h"
#include "response/sealed_response.h"
#include "response/sealed_volume.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended C = 344.14L;
constexpr TExtended Rho = 1.20L;
// 20 µPa, the reference pressure for SPL in air.
constexpr TExtended Pref = 20e-6L;
constexpr TExtended Ft = 87; // the reset sheet's Small CC
constexpr TExtended Limit = 20;

// The worked example's 10-inch driver, with Qes, Re, Sd and an amplifier.
TDriverSystem Driver(int drivers)
{
    // Vas, Sd and the Q values describe one driver, while Power is shared by all of them. Tests
    // change or reset single fields of this copy to see what depends on them.
    TDriverSystem system;
    system.Drivers = drivers;
    system.Fs = 30;
    system.Qts = 0.4L;
    system.Vas = 50;
    system.Vb = 40; // the ported box's, which the sealed one replaces
    system.Fb = 32;
    system.Qes = 0.45L;
    system.Re = 4;
    system.Sd = 330;
    system.Power = 400;
    system.PortDiameter = 10;
    return system;
}

TResponseSettings Settings()
{
    TResponseSettings settings;
    settings.CabinCorner = Ft;
    settings.CabinGainLimit = Limit;
    settings.Xmax = 12;
    return settings;
}

// The closed box written afresh in mechanical terms: the cone's mass, its suspension and the air
// behind it as springs, its losses, and the force Bl·E/Re of each driver's share of the power.
struct THandWorked {
    TExtended SplDb; // at 1 m in half space
    TExtended ExcursionMm; // peak
};

// Finds the cone velocity as force over mechanical impedance, then derives both pressure and
// excursion from it. filterGain is a linear voltage factor, not dB, and scales both results alike.
THandWorked HandWorked(
    const TDriverSystem &system, TExtended vb, TExtended f, TExtended filterGain = 1)
{
    const TExtended sd = *system.Sd * 1e-4L;
    // Vas is the air volume as springy as the suspension, so compliance follows from it and the
    // cone area. For this driver 0.05 m³ and 0.033 m² give about 0.000323 m/N, and the resonance
    // at 30 Hz then needs a mass of about 87 g.
    const TExtended cms = system.Vas * 1e-3L / (Rho * C * C * sd * sd);
    const TExtended ws = 2 * Pi * system.Fs;
    const TExtended mms = 1 / (ws * ws * cms);
    const TExtended bl = std::sqrt(ws * mms * *system.Re / *system.Qes);
    // All cones compress the same air, so each one feels the box as if it had only its share of
    // the volume. Times cms this is α: two drivers in 45 l give 100/45 = 2.22.
    const TExtended boxStiffness = Rho * C * C * system.Drivers * sd * sd / (vb * 1e-3L);
    const TExtended w = 2 * Pi * f;
    // Each driver gets an equal part of the power into its own Re: one driver at 400 W and 4 ohms
    // sees 40 V, two see 28.3 V each.
    const TExtended drive = std::sqrt(*system.Power * *system.Re / system.Drivers) * filterGain;
    // Qts already holds the electrical damping, so the force below is simply Bl·E/Re and the
    // back-EMF must not be counted again. The imaginary part is zero at fc, where mass and springs
    // cancel.
    const std::complex<TExtended> impedance(
        ws * mms / system.Qts, w * mms - (1 / cms + boxStiffness) / w);
    const TExtended velocity = bl * drive / *system.Re / std::abs(impedance); // RMS
    // A small source in half space gives ρ·f·U/r, with U the volume velocity of all the cones and
    // r = 1 m.
    const TExtended pressure = Rho * f * system.Drivers * sd * velocity;
    return { 20 * std::log10(pressure / Pref), std::sqrt(2.0L) * velocity / w * 1e3L };
}

TExtended SecondOrderDb(TExtended f, TExtended fc, TExtended qtc)
{
    // At f = fc the first term of the divisor vanishes and the level is 20·log10(qtc), about -3.01
    // dB for 0.707.
    const TExtended x2 = (f / fc) * (f / fc);
    return 10 * std::log10(x2 * x2 / ((1 - x2) * (1 - x2) + x2 / (qtc * qtc)));
}

TExtended CabinDb(TExtended f)
{
    // The gain is 3 dB at the 87 Hz corner and about 18.6 dB at 30 Hz. The limit takes over below
    // about 27.6 Hz.
    return std::min(10 * std::log10(1 + std::pow(Ft / f, 4)), Limit);
}

TEST(SealedFigures, DefaultVolumeGivesTheButterworthQtcAndItsF3)
{
    for (const int drivers : { 1, 2 }) {
        SCOPED_TRACE(drivers);
        const TDriverSystem system = Driver(drivers);
        // VasEff/((Qtc/Qts)² - 1), α = VasEff/Vb.
        const TExtended vasEff = drivers * 50.0L;
        // For one driver (0.707/0.4)² - 1 = 2.124, so the box is 50/2.124 = 23.54 l. Two drivers
        // need twice that, and fc is 53.0 Hz in both cases.
        const TExtended vb = vasEff / (std::pow(0.707L / 0.4L, 2) - 1);
        const std::optional<TExtended> fromDefault = DefaultSealedVolume(system);
        ASSERT_TRUE(fromDefault);
        EXPECT_NEAR(static_cast<double>(*fromDefault), static_cast<double>(vb), 1e-9);
        const TSealedFigures figures = SealedFigures(system, vb, Settings());
        EXPECT_NEAR(figures.Volume, static_cast<double>(vb), 1e-12);
        EXPECT_NEAR(figures.Qtc, 0.707, 1e-12);
        const TExtended fc = 30 * std::sqrt(1 + vasEff / vb);
        EXPECT_NEAR(figures.Fc, static_cast<double>(fc), 1e-9);
        // -3 dB where x⁴/((1 - x²)² + 2x²·(1/(2·0.707²))) = 10^-0.3: solved by bisection here.
        TExtended low = fc / 4;
        TExtended high = fc * 4;
        // The geometric middle halves the span in octaves. The level rises steadily with frequency
        // at this Qtc, so low stays below -3 dB and high at or above it, and 200 rounds close the
        // gap to rounding error.
        for (int i = 0; i < 200; ++i) {
            const TExtended middle = std::sqrt(low * high);
            (SecondOrderDb(middle, fc, 0.707L) < -3 ? low : high) = middle;
        }
        // The kind is asserted first because Frequency is the -3 dB point only when one was found.
        ASSERT_EQ(figures.F3FreeSpace.Kind, TF3Kind::Found);
        EXPECT_NEAR(
            static_cast<double>(figures.F3FreeSpace.Frequency), static_cast<double>(low), 1e-6);
        ASSERT_EQ(figures.F3InCar.Kind, TF3Kind::Found);
        const TExtended inCar = figures.F3InCar.Frequency;
        EXPECT_NEAR(
            static_cast<double>(SecondOrderDb(inCar, fc, 0.707L) + CabinDb(inCar)), -3, 1e-6);
        // A -3 dB crossing alone could be one of several. Walking up in 1% steps shows that the
        // level does not fall below -3 dB again above it.
        for (TExtended f = inCar * 1.01L; f < ResponseHighHz; f *= 1.01L)
            EXPECT_GE(SecondOrderDb(f, fc, 0.707L) + CabinDb(f), -3) << static_cast<double>(f);
    }
}

// With the design's filter the line gives the F3 in the car with its loss beside the box's own:
// the textbook level, the cabin and the Butterworth filter's -10·log10(1 + (fc/f)⁸) at -3 dB.
TEST(SealedFigures, WithAFilterTheF3InTheCarTakesItsLoss)
{
    TDriverSystem system = Driver(1);
    const TExtended vb = 30;
    const TSealedFigures open = SealedFigures(system, vb, Settings());
    EXPECT_FALSE(open.F3InCarFiltered);
    // Fourth order at 30 Hz, hence the power of 8 in the loss below, which is 3 dB at 30 Hz.
    system.Subsonic = { 4, 30 };
    const TSealedFigures figures = SealedFigures(system, vb, Settings());
    // The filter leaves the plain F3 exactly as it was; its effect shows only in the separate
    // filtered figure, which is empty without a filter.
    EXPECT_EQ(figures.F3InCar.Frequency, open.F3InCar.Frequency);
    ASSERT_TRUE(figures.F3InCarFiltered);
    ASSERT_EQ(figures.F3InCarFiltered->Kind, TF3Kind::Found);
    const TExtended fc = 30 * std::sqrt(1 + 50 / vb);
    const TExtended qtc = 0.4L * std::sqrt(1 + 50 / vb);
    const auto filteredDb = [&](TExtended f) {
        return SecondOrderDb(f, fc, qtc) + CabinDb(f) - 10 * std::log10(1 + std::pow(30 / f, 8));
    };
    const TExtended inCar = figures.F3InCarFiltered->Frequency;
    EXPECT_GT(inCar, open.F3InCar.Frequency);
    EXPECT_NEAR(static_cast<double>(filteredDb(inCar)), -3, 1e-6);
    for (TExtended f = inCar * 1.01L; f < ResponseHighHz; f *= 1.01L)
        EXPECT_GE(filteredDb(f), -3) << static_cast<double>(f);
}

// A measured cabin takes the car type's place in the in-car F3 as everywhere: flat, the car
// adds nothing.
TEST(SealedFigures, InCarFiguresTakeTheMeasuredCabin)
{
    TResponseSettings settings = Settings();
    // Two points at 0 dB make a cabin without gain, though the corner and limit are still set in
    // the settings.
    settings.MeasuredCabin = TMeasuredCurve { { { 10, 0, {} }, { 200, 0, {} } } };
    const TDriverSystem system = Driver(1);
    const TSealedFigures figures = SealedFigures(system, 30, settings);
    EXPECT_EQ(figures.F3InCar.Frequency, figures.F3FreeSpace.Frequency);
    EXPECT_NEAR(
        *figures.SplInCarDb, static_cast<double>(HandWorked(system, 30, SealedSplHz).SplDb), 1e-6);
    // The car type's cabin adds about 18.6 dB at 30 Hz, so losing it must cost well over 10 dB.
    EXPECT_LT(*figures.SplInCarDb, *SealedFigures(system, 30, Settings()).SplInCarDb - 10);
}

// Without a filter the cone swings furthest at the lowest plotted frequency; a second-order
// filter at 25 Hz, |H|² = x⁴/(1 + x⁴), turns it over: the peak is searched finely here.
TEST(SealedFigures, SplAndPeakExcursionMatchTheHandWorkedCircuit)
{
    const TDriverSystem plain = Driver(2);
    TDriverSystem filtered = plain;
    filtered.Subsonic = { 2, 25 };
    const auto filterGain = [](TExtended f) {
        // At 25 Hz x4 is 1 and the gain 0.707. The square root turns the power ratio into the
        // voltage factor HandWorked expects.
        const TExtended x4 = std::pow(f / 25, 4);
        return std::sqrt(x4 / (1 + x4));
    };
    // Gives α = 2.22, Qtc = 0.718 and fc = 53.9 Hz. The unfiltered excursion then tops out near
    // 9.4 Hz and already falls from 10 Hz up, which is why the peak is expected at 10 Hz.
    const TExtended vb = 45;
    const TSealedFigures figures = SealedFigures(plain, vb, Settings());
    // All four are checked before they are dereferenced, as a missing one would make the reads
    // below undefined.
    ASSERT_TRUE(figures.Power && figures.SplInCarDb && figures.PeakExcursionMm && figures.Xmax);
    EXPECT_EQ(*figures.Power, 400);
    EXPECT_EQ(*figures.Xmax, 12);
    EXPECT_NEAR(*figures.SplInCarDb,
        static_cast<double>(HandWorked(plain, vb, 30).SplDb + CabinDb(30)), 1e-6);
    EXPECT_NEAR(
        *figures.PeakExcursionMm, static_cast<double>(HandWorked(plain, vb, 10).ExcursionMm), 1e-9);
    EXPECT_EQ(*figures.PeakExcursionHz, 10);

    const TSealedFigures withFilter = SealedFigures(filtered, vb, Settings());
    TExtended peak = 0;
    TExtended peakHz = 0;
    // About 300,000 steps, fine enough to pin the peak's height to 1e-9 mm. The curve is flat at
    // its top, so its frequency is far less sharply defined and gets a tolerance of 0.01 Hz.
    for (TExtended f = 10; f < 200; f *= 1.00001L)
        if (const TExtended x = HandWorked(filtered, vb, f, filterGain(f)).ExcursionMm; x > peak) {
            peak = x;
            peakHz = f;
        }
    EXPECT_NEAR(*withFilter.PeakExcursionMm, static_cast<double>(peak), 1e-9);
    EXPECT_NEAR(*withFilter.PeakExcursionHz, static_cast<double>(peakHz), 0.01);
    EXPECT_NEAR(*withFilter.SplInCarDb,
        static_cast<double>(HandWorked(filtered, vb, 30, filterGain(30)).SplDb + CabinDb(30)),
        1e-6);
}

TEST(SealedFigures, WhatLacksItsInputsIsLeftOut)
{
    TDriverSystem noSd = Driver(1);
    noSd.Sd.reset();
    TDriverSystem noPower = Driver(1);
    noPower.Power.reset();
    const TSealedFigures withoutSd = SealedFigures(noSd, 30, Settings());
    // The level survives without Sd because the area cancels: Bl grows with Sd and the impedance
    // with Sd², so pressure does not depend on it. Excursion goes as 1/Sd and needs it.
    EXPECT_TRUE(withoutSd.SplInCarDb);
    // Xmax is dropped with the excursion even though the settings give 12 mm, since there is
    // nothing to compare it with.
    EXPECT_FALSE(withoutSd.PeakExcursionMm || withoutSd.Xmax);
    const TSealedFigures withoutPower = SealedFigures(noPower, 30, Settings());
    EXPECT_FALSE(withoutPower.Power || withoutPower.SplInCarDb || withoutPower.PeakExcursionMm);
    EXPECT_EQ(withoutPower.F3InCar.Frequency, SealedFigures(Driver(1), 30, {}).F3InCar.Frequency);
}

TEST(SealedFigures, TextGivesEachFigureItHas)
{
    // The variants below form a chain, each copied from an earlier one with one more thing changed
    // or removed, so a change here reaches all of them.
    TSealedFigures full;
    full.Volume = 32.14;
    full.Qtc = 0.7071;
    full.F3InCar = { TF3Kind::Found, 27.44L };
    full.Power = 500;
    full.PeakExcursionMm = 9.81;
    full.Xmax = 12;
    full.SplInCarDb = 118.24;
    TSealedFigures passing = full;
    // 14.26 mm passes the 12.5 mm limit, which switches the wording from brackets to "above Xmax".
    passing.PeakExcursionMm = 14.26;
    passing.Xmax = 12.5;
    TSealedFigures noXmax = full;
    noXmax.Xmax.reset();
    TSealedFigures noCone = noXmax;
    noCone.PeakExcursionMm.reset();
    TSealedFigures noPower = noCone;
    noPower.Power.reset();
    noPower.SplInCarDb.reset();
    TSealedFigures low = noPower;
    // For this kind Frequency holds the edge of the range, not an F3, and the text reads "below 10
    // Hz".
    low.F3InCar = { TF3Kind::BelowRange, 10 };
    TSealedFigures filtered = full;
    // Rounds to "30.0": an F3 that was found keeps its decimal, while an Xmax of 12 is written
    // without one.
    filtered.F3InCarFiltered = TF3 { TF3Kind::Found, 30.04L };
    struct TCase {
        const char *Name;
        TSealedFigures Figures;
        char Separator;
        std::string Expected;
    };
    const TCase cases[] = {
        { "everything", full, '.',
            "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz; at 500 W 9.8 mm peak (Xmax 12 mm), "
            "118.2 dB at 30 Hz in the car" },
        { "past Xmax, decimal comma", passing, ',',
            "Sealed 32,1 l (Qtc 0,71): F3 in the car 27,4 Hz; at 500 W 14,3 mm peak, above Xmax "
            "12,5 mm, 118,2 dB at 30 Hz in the car" },
        { "no Xmax", noXmax, '.',
            "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz; at 500 W 9.8 mm peak, 118.2 dB at "
            "30 Hz in the car" },
        { "no cone area", noCone, '.',
            "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz; at 500 W 118.2 dB at 30 Hz in the "
            "car" },
        { "no amplifier", noPower, '.', "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz" },
        { "F3 below the range", low, '.', "Sealed 32.1 l (Qtc 0.71): F3 in the car below 10 Hz" },
        { "with a subsonic filter", filtered, '.',
            "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz, with the subsonic filter 30.0 Hz; at "
            "500 W 9.8 mm peak (Xmax 12 mm), 118.2 dB at 30 Hz in the car" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SealedFiguresText(row.Figures, row.Separator), row.Expected);
    }
    EXPECT_EQ(SealedName(23.54L, '.'), "Sealed 23.5 l");
}

TEST(SealedCurve, LevelsAreTheSecondOrderHighPassAndTheCircuitGivesTheRest)
{
    const TDriverSystem system = Driver(1);
    const TExtended vb = 25;
    // α is 2 here, which gives Qtc = 0.693 and fc = 51.96 Hz.
    const TExtended alpha = 50 / vb;
    const TExtended qtc = 0.4L * std::sqrt(1 + alpha);
    const TExtended fc = 30 * std::sqrt(1 + alpha);
    const std::vector<TCurvePoint> curve = SealedCurve(system, vb, Settings());
    // Asserting the size first keeps front and back valid and stops the loop from passing on an
    // empty curve.
    ASSERT_EQ(curve.size(), static_cast<std::size_t>(ResponsePointCount));
    EXPECT_EQ(curve.front().Frequency, 10);
    EXPECT_EQ(curve.back().Frequency, 200);
    for (const TCurvePoint &point : curve) {
        SCOPED_TRACE(point.Frequency);
        const TExtended f = point.Frequency;
        const TExtended level = SecondOrderDb(f, fc, qtc);
        EXPECT_NEAR(point.FreeSpaceDb, static_cast<double>(level), 1e-9);
        EXPECT_NEAR(point.InCarDb, static_cast<double>(level + CabinDb(f)), 1e-9);
        const THandWorked circuit = HandWorked(system, vb, f);
        EXPECT_NEAR(point.SplDb, static_cast<double>(circuit.SplDb), 1e-6);
        EXPECT_NEAR(point.SplInCarDb, static_cast<double>(circuit.SplDb + CabinDb(f)), 1e-6);
        // Compared as a ratio, because excursion shrinks greatly towards 200 Hz and a fixed
        // tolerance would mean little there.
        EXPECT_NEAR(point.ExcursionMm / static_cast<double>(circuit.ExcursionMm), 1, 1e-9);
        // The driver still carries a port diameter and tuning, but a sealed box has no port, so
        // its velocity is not a number rather than zero.
        EXPECT_TRUE(std::isnan(point.PortVelocity));
        EXPECT_TRUE(std::isfinite(point.GroupDelayMs) && point.GroupDelayMs > 0);
        // The voice coil's 4 ohms are the floor, since the moving cone only adds to them.
        EXPECT_TRUE(std::isfinite(point.ImpedanceOhm) && point.ImpedanceOhm >= 4);
    }
    // 12 dB per octave well below fc (55 Hz): 10 Hz against 20 Hz, read off the closed form.
    const auto at = [&curve](double hertz) {
        // Matches the frequency exactly, so hertz must be a point of the curve, as 10 is by the
        // check on its front.
        return *std::ranges::find(curve, hertz, &TCurvePoint::Frequency);
    };
    const TCurvePoint tenHz = at(10);
    EXPECT_NEAR(tenHz.FreeSpaceDb, static_cast<double>(SecondOrderDb(10, fc, qtc)), 1e-9);
    // The slope reaches 12 dB per octave only far below fc. Between 10 and 20 Hz it comes to about
    // 11.9 dB, hence the wide tolerance.
    EXPECT_NEAR(static_cast<double>(SecondOrderDb(20, fc, qtc)) - tenHz.FreeSpaceDb, 12, 0.6);
    // At fc itself the level is 20·log10(Qtc): the curve's box is the one SealedQtc names.
    const TSealedBoxResponse box({ 30, 0.4L, 50, vb });
    EXPECT_NEAR(
        static_cast<double>(box.LevelDb(fc)), static_cast<double>(20 * std::log10(qtc)), 1e-9);
}

TEST(SealedCurve, WhatLacksItsInputsIsNotANumber)
{
    TDriverSystem system = Driver(1);
    // Qes sets the motor's strength, so SPL, excursion and impedance go with it. The relative
    // level and group delay need only Fs, Qts and the volumes.
    system.Qes.reset();
    for (const TCurvePoint &point : SealedCurve(system, 25, Settings())) {
        EXPECT_TRUE(std::isnan(point.SplDb) && std::isnan(point.SplInCarDb));
        EXPECT_TRUE(std::isnan(point.ExcursionMm) && std::isnan(point.ImpedanceOhm));
        EXPECT_TRUE(std::isfinite(point.FreeSpaceDb) && std::isfinite(point.GroupDelayMs));
    }
}

TEST(SealedVolume, ReadsTheTypedVolumeOrNamesWhatIsWrong)
{
    TDriverSystem highQ = Driver(1);
    // Already above the default Qtc of 0.707. A box only raises Q, so no volume can reach that
    // target, yet a typed volume still works, as the 60 l row shows.
    highQ.Qts = 0.75L;
    struct TCase {
        const char *Text;
        char Separator;
        TDriverSystem System;
        // Empty in exactly the rows that expect a problem text, so a caller gets either a volume
        // or a reason.
        std::optional<TExtended> Litres;
        std::string Problem;
    };
    const TCase cases[] = {
        { "", '.', Driver(1), 50 / (std::pow(0.707L / 0.4L, 2) - 1), "" },
        { "", '.', Driver(2), 100 / (std::pow(0.707L / 0.4L, 2) - 1), "" },
        { "32.5", '.', Driver(1), 32.5L, "" },
        { "32,5", ',', Driver(1), 32.5L, "" },
        { "32,5", '.', Driver(1), std::nullopt,
            "Correct the sealed volume to see the sealed box: '32,5' is not a valid floating "
            "point value" },
        { "0", '.', Driver(1), std::nullopt,
            "The sealed volume must be above zero to see the sealed box" },
        { "-4", '.', Driver(1), std::nullopt,
            "The sealed volume must be above zero to see the sealed box" },
        { "", ',', highQ, std::nullopt,
            "No sealed box gives Qtc 0,707 with Qts 0,75: type a sealed volume to see one" },
        { "60", '.', highQ, 60, "" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Text);
        TDesignSheet sheet;
        // The separator governs both how the typed text is read and how numbers appear in the
        // messages: "32,5" is 32.5 l with a comma and an error with a point.
        sheet.SetDecimalSeparator(row.Separator);
        const TSealedVolume volume = ReadSealedVolume(sheet, row.System, row.Text);
        EXPECT_EQ(volume.Problem, row.Problem);
        // Stops before the dereference below if only one of the two has a value.
        ASSERT_EQ(volume.Litres.has_value(), row.Litres.has_value());
        if (row.Litres) {
            EXPECT_NEAR(
                static_cast<double>(*volume.Litres), static_cast<double>(*row.Litres), 1e-9);
        }
    }
}

} // namespace
