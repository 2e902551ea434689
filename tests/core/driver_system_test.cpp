/*
 * Checks TDriverSystemModel against figures worked out separately from the driver's data:
 * reference sensitivity, static excursion, Butterworth gain and the fourth-order group delay.
 * Every test starts from the one-driver system of TwelveInch, changes some of its values, builds a
 * model from the result and reads points from it at chosen frequencies. The helpers use plain
 * physics formulas, so an error in the circuit shows as a difference instead of being repeated in
 * the expected value. TExtended results are cast to double for the comparisons that take a
 * tolerance.
 */
#include "response/driver_system.h"
#include "response/vented_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace {

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended C = 344.14L;
// The expected levels depend on these two constants as closely as on the driver. Taking C as 344
// would move the sensitivity by 20·log10(344.14/344), about 0.0035 dB, far beyond the 1e-4 dB the
// first test allows.
constexpr TExtended Rho = 1.20L;

// A 12-inch driver in its box, with everything the circuit can use.
TDriverSystem TwelveInch()
{
    TDriverSystem system;
    system.Drivers = 1;
    system.Fs = 44;
    system.Qts = 0.414L;
    system.Vas = 59.47L;
    system.Vb = 64.77L;
    system.Fb = 42.84L;
    system.QL = 7;
    // The values from here on are optionals; WhatEachValueNeeds resets them one at a time.
    system.Qes = 0.45L;
    system.Re = 3.6L;
    system.Sd = 480;
    system.Power = 500;
    system.PortDiameter = 10;
    return system;
}

// The textbook driver, from the data as the user gives them, in SI units.
struct TMechanics {
    TExtended Cms; // m/N
    TExtended Mms; // kg
    TExtended Bl; // T·m
};

// Needs Sd, Re and Qes to be set, since it dereferences them unchecked. For TwelveInch it gives
// about 1.82e-4 m/N, 0.072 kg and 12.6 T·m.
TMechanics MechanicsOf(const TDriverSystem &system)
{
    // cm² to m²: 480 becomes 0.048.
    const TExtended sd = *system.Sd * 1e-4L;
    // Vas is the air volume as compliant as the suspension, Vas = ρc²·Sd²·Cms, solved here for Cms
    // with Vas turned from litres into m³.
    const TExtended cms = system.Vas * 1e-3L / (Rho * C * C * sd * sd);
    // From the resonance, (2π·Fs)² = 1/(Mms·Cms).
    const TExtended mms = 1 / std::pow(2 * Pi * system.Fs, 2) / cms;
    // From Qes = 2π·Fs·Mms·Re/Bl², which gives the square of Bl; the root is taken on return.
    const TExtended bl2 = 2 * Pi * system.Fs * mms * *system.Re / *system.Qes;
    return { cms, mms, std::sqrt(bl2) };
}

// SPL at 1 m in half space from the reference efficiency of all the drivers, N·Vas.
TExtended SensitivityDb(const TDriverSystem &system, TExtended power)
{
    const TExtended vas = system.Drivers * system.Vas * 1e-3L;
    // η0 = 4π²·Fs³·Vas/(c³·Qes), with Vas in m³. One TwelveInch driver gives 0.0109, and N drivers
    // give N times that.
    const TExtended eta0 =
        4 * Pi * Pi * std::pow(system.Fs, 3) * vas / (std::pow(C, 3) * *system.Qes);
    // Acoustic power spread over a half sphere of 1 m radius gives p² = P·ρc/(2π), taken relative
    // to 20 µPa. For 1 W in, TwelveInch comes to 112.16 - 19.62 = 92.5 dB.
    return 10 * std::log10(eta0 * power * Rho * C / (2 * Pi * 20e-6L * 20e-6L));
}

double Db(const TDriverSystem &system, TExtended frequency)
{
    return static_cast<double>(TDriverSystemModel(system).At(frequency).SplDb);
}

TEST(DriverSystem, HighFrequencySplTendsToTheReferenceEfficiency)
{
    for (const int drivers : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(drivers);
        TDriverSystem system = TwelveInch();
        system.Drivers = drivers;
        // The box grows with the drivers, so N·Vas/Vb and with it the alignment stay the same for
        // every count.
        system.Vb *= drivers;
        for (const TExtended power : { 1.0L, 500.0L }) {
            system.Power = power;
            // At 100 kHz, over 2000 times the tuning, the high-pass has levelled out far within
            // the tolerance, so what is left is the sensitivity alone.
            EXPECT_NEAR(Db(system, 1e5L), static_cast<double>(SensitivityDb(system, power)), 1e-4);
        }
    }
    // The textbook's shorthand: 112.2 dB + 10·log10 η0 at 1 W, with η0 = 1.09 % here.
    TDriverSystem system = TwelveInch();
    EXPECT_NEAR(
        static_cast<double>(SensitivityDb(system, 1)), 112.16 + 10 * std::log10(0.010904), 0.01);
}

TEST(DriverSystem, ExcursionFarBelowTuningIsTheStaticOne)
{
    // An infinite QL must make the leakage drop out of the circuit; a NaN from it would fail these
    // comparisons.
    for (const TExtended ql : { 7.0L, std::numeric_limits<TExtended>::infinity() }) {
        SCOPED_TRACE(static_cast<double>(ql));
        TDriverSystem system = TwelveInch();
        system.QL = ql;
        const TMechanics driver = MechanicsOf(system);
        // The RMS voltage that puts a driver's share of the power into Re: √(500·3.6) = 42.4 V for
        // one driver.
        const TExtended eg = std::sqrt(*system.Power * *system.Re / system.Drivers);
        // Force Bl·i times compliance, with √2 turning RMS into peak and 1e3 turning metres into
        // mm. TwelveInch gives about 38 mm.
        const TExtended staticMm =
            std::sqrt(2.0L) * eg * driver.Bl * driver.Cms / *system.Re * 1e3L;
        // At 0.01 Hz air moves freely through the port, so the box adds no stiffness and the
        // suspension alone holds the cone.
        const TExtended excursion = TDriverSystemModel(system).At(0.01L).ExcursionMm;
        EXPECT_NEAR(static_cast<double>(excursion / staticMm), 1, 1e-5);
        EXPECT_NEAR(static_cast<double>(TDriverSystemModel(system).StaticExcursionMm() / staticMm),
            1, 1e-15);
        // The limit leaves the filter aside, and each of two drivers gets half the power.
        system.Subsonic = { 2, 25 };
        system.Drivers = 2;
        EXPECT_NEAR(static_cast<double>(TDriverSystemModel(system).StaticExcursionMm() / staticMm),
            1 / std::sqrt(2.0), 1e-15);
    }
    TDriverSystem noCone = TwelveInch();
    noCone.Sd.reset();
    // Without Sd the answer is a plain zero, not an error.
    EXPECT_EQ(TDriverSystemModel(noCone).StaticExcursionMm(), 0);
}

TEST(DriverSystem, TwoDriversInTwiceTheBoxAreThreeDbLouder)
{
    TDriverSystem one = TwelveInch();
    TDriverSystem two = one;
    two.Drivers = 2;
    two.Vb = 2 * one.Vb;
    for (const TExtended frequency : { 80.0L, 120.0L, 200.0L }) {
        SCOPED_TRACE(static_cast<double>(frequency));
        // Doubling both Vas and Vb keeps the response shape, and η0 doubles while the total power
        // stays the same, hence 3.01 dB at any frequency.
        EXPECT_NEAR(Db(two, frequency) - Db(one, frequency), 10 * std::log10(2.0), 1e-9);
    }
    // Each cone moves as far as the single one: half the power each, but twice the box.
    const TSystemPoint single = TDriverSystemModel(one).At(30);
    const TSystemPoint pair = TDriverSystemModel(two).At(30);
    // Half the power means a voltage lower by √2 on each driver, and the excursion follows the
    // voltage: 0.707 of the single cone's.
    EXPECT_NEAR(static_cast<double>(pair.ExcursionMm / single.ExcursionMm), std::sqrt(0.5), 1e-12);
}

TEST(DriverSystem, ImpedanceTendsToReAndDipsAtTheTuning)
{
    TDriverSystem system = TwelveInch();
    const TExtended re = *system.Re;
    EXPECT_NEAR(
        static_cast<double>(TDriverSystemModel(system).At(0.001L).ImpedanceOhm / re), 1, 1e-4);

    // Lossless, the port holds the cone still at Fb: nothing but Re is left.
    system.QL = std::numeric_limits<TExtended>::infinity();
    EXPECT_NEAR(static_cast<double>(TDriverSystemModel(system).At(system.Fb).ImpedanceOhm),
        static_cast<double>(re), 1e-9);

    // With losses: two peaks, the minimum between them near Fb.
    system.QL = 7;
    const TDriverSystemModel model(system);
    std::vector<TExtended> frequencies;
    std::vector<TExtended> impedances;
    // Steps of 0.1 % give about 4100 points, fine enough to place the dip well within the 3 %
    // checked below.
    for (TExtended f = 5; f < 300; f *= 1.001L) {
        frequencies.push_back(f);
        impedances.push_back(model.At(f).ImpedanceOhm);
    }
    std::vector<std::size_t> peaks;
    std::vector<std::size_t> dips;
    // Only inner points have two neighbours to compare with. Writing i + 1 < size() also avoids
    // the unsigned wrap that size() - 1 would have on an empty vector.
    for (std::size_t i = 1; i + 1 < impedances.size(); ++i) {
        if (impedances[i] > impedances[i - 1] && impedances[i] > impedances[i + 1])
            peaks.push_back(i);
        if (impedances[i] < impedances[i - 1] && impedances[i] < impedances[i + 1])
            dips.push_back(i);
    }
    // These must be ASSERTs, because the lines below index into both vectors.
    ASSERT_EQ(peaks.size(), 2u);
    ASSERT_EQ(dips.size(), 1u);
    EXPECT_LT(peaks[0], dips[0]);
    EXPECT_LT(dips[0], peaks[1]);
    EXPECT_NEAR(static_cast<double>(frequencies[dips[0]] / system.Fb), 1, 0.03);
    EXPECT_GT(static_cast<double>(impedances[peaks[0]]), 3 * static_cast<double>(re));
}

TEST(DriverSystem, NormalisedSplIsTheFourthOrderShape)
{
    for (const int drivers : { 1, 2, 4 }) {
        // 1e30 makes the leakage negligible while staying a finite number.
        for (const TExtended ql : { 3.0L, 7.0L, 1e30L }) {
            SCOPED_TRACE(
                testing::Message() << drivers << " drivers, QL " << static_cast<double>(ql));
            TDriverSystem system = TwelveInch();
            system.Drivers = drivers;
            system.QL = ql;
            // The drivers act as one with N times the Vas. Vb is not scaled here, so N·Vas/Vb runs
            // from 0.92 for one driver to 3.67 for four, and the shape changes with the count.
            const TVentedBoxResponse shape(
                { system.Fs, system.Qts, drivers * system.Vas, system.Vb, system.Fb, ql });
            const TExtended passband = SensitivityDb(system, *system.Power);
            for (const TExtended f : { 10.0L, 20.0L, 35.0L, 42.84L, 60.0L, 200.0L }) {
                SCOPED_TRACE(static_cast<double>(f));
                // Taking off the passband level removes power and efficiency and leaves the pure
                // filter shape.
                EXPECT_NEAR(Db(system, f) - static_cast<double>(passband),
                    static_cast<double>(shape.LevelDb(f)), 1e-9);
            }
        }
    }
}

// The phase of the fourth-order high-pass s⁴T0⁴/D(sT0), differentiated by hand:
// D(jx) = (x⁴ - a2·x² + 1) + j·(a3·x - a1·x³), x = f/√(Fs·Fb), τ = d(arg D)/dω.
TExtended FourthOrderDelayMs(const TDriverSystem &system, TExtended f)
{
    // Needs a finite QL: an infinite one would make the coefficients below inf/inf. The numerator
    // s⁴ only adds a constant phase, so the delay comes from D alone.
    const TExtended h = system.Fb / system.Fs;
    const TExtended rootH = std::sqrt(h);
    const TExtended alpha = system.Drivers * system.Vas / system.Vb;
    const TExtended a1 = (system.QL + h * system.Qts) / (rootH * system.QL * system.Qts);
    const TExtended a2 =
        (h + (alpha + 1 + h * h) * system.QL * system.Qts) / (h * system.QL * system.Qts);
    const TExtended a3 = (h * system.QL + system.Qts) / (rootH * system.QL * system.Qts);
    const TExtended centre = std::sqrt(system.Fs * system.Fb);
    const TExtended x = f / centre;
    const TExtended real = x * x * x * x - a2 * x * x + 1;
    const TExtended imaginary = a3 * x - a1 * x * x * x;
    const TExtended realSlope = 4 * x * x * x - 2 * a2 * x;
    const TExtended imaginarySlope = a3 - 3 * a1 * x * x;
    // The derivative of atan2(imaginary, real) with respect to x.
    const TExtended phaseSlope =
        (real * imaginarySlope - imaginary * realSlope) / (real * real + imaginary * imaginary);
    // x is f over the centre frequency, so dividing by 2π·centre turns the slope into seconds, and
    // 1e3 into ms.
    return phaseSlope / (2 * Pi * centre) * 1e3L;
}

// A Butterworth second-order section's delay: √2·(1 + Ω²)/((1 + Ω⁴)·ωc), Ω = ω/ωc.
TExtended SecondOrderDelayMs(TExtended corner, TExtended f)
{
    const TExtended omega = f / corner;
    return std::sqrt(2.0L) * (1 + omega * omega) / ((1 + std::pow(omega, 4)) * 2 * Pi * corner) *
        1e3L;
}

TEST(DriverSystem, GroupDelayOfTheBoxAndTheFilter)
{
    TDriverSystem system = TwelveInch();
    system.Qes.reset(); // the delay needs only the box's own
    system.Power.reset();
    for (const TExtended f : { 10.0L, 30.0L, 42.84L, 55.0L, 150.0L }) {
        SCOPED_TRACE(static_cast<double>(f));
        // Clears the filter left by the previous frequency, which would otherwise be counted in
        // the box's own delay.
        system.Subsonic = {};
        const TExtended box = FourthOrderDelayMs(system, f);
        EXPECT_NEAR(static_cast<double>(TDriverSystemModel(system).At(f).GroupDelayMs),
            static_cast<double>(box), 1e-9);
        system.Subsonic = { 2, 25 };
        // Phases of stages in series add, and so do their delays.
        EXPECT_NEAR(static_cast<double>(TDriverSystemModel(system).At(f).GroupDelayMs),
            static_cast<double>(box + SecondOrderDelayMs(25, f)), 1e-9);
    }
    // About 10 ms near the tuning of a 40 Hz box.
    EXPECT_NEAR(static_cast<double>(FourthOrderDelayMs(system, 42.84L)), 10, 5);
}

TEST(DriverSystem, SubsonicFilterActsOnTheDriveOnly)
{
    struct TCase {
        int Order;
        TExtended Corner;
    };
    for (const TCase row : { TCase { 2, 25 }, TCase { 4, 25 }, TCase { 4, 18.5L } }) {
        SCOPED_TRACE(testing::Message() << row.Order << " at " << static_cast<double>(row.Corner));
        TDriverSystem open = TwelveInch();
        TDriverSystem filtered = open;
        filtered.Subsonic = { row.Order, row.Corner };
        const TDriverSystemModel withFilter(filtered);
        // At its corner a Butterworth filter of any order passes half the power, -3.01 dB.
        EXPECT_NEAR(20 * std::log10(static_cast<double>(withFilter.FilterGain(row.Corner))),
            -10 * std::log10(2.0), 1e-12);
        for (const TExtended f : { 10.0L, 20.0L, 25.0L, 50.0L, 200.0L }) {
            SCOPED_TRACE(static_cast<double>(f));
            // For order 2 at 25 Hz and f = 10 Hz this is -10·log10(1 + 2.5⁴), about -16 dB.
            const TExtended butterworthDb =
                -10 * std::log10(1 + std::pow(row.Corner / f, 2 * row.Order));
            const TSystemPoint a = TDriverSystemModel(open).At(f);
            const TSystemPoint b = withFilter.At(f);
            EXPECT_NEAR(
                static_cast<double>(b.SplDb - a.SplDb), static_cast<double>(butterworthDb), 1e-9);
            EXPECT_NEAR(static_cast<double>(20 * std::log10(b.ExcursionMm / a.ExcursionMm)),
                static_cast<double>(butterworthDb), 1e-9);
            EXPECT_NEAR(static_cast<double>(20 * std::log10(b.PortVelocity / a.PortVelocity)),
                static_cast<double>(butterworthDb), 1e-9);
            // Impedance is a ratio of voltage to current, so the drive cancels and exact equality
            // is expected.
            EXPECT_EQ(b.ImpedanceOhm, a.ImpedanceOhm);
        }
    }
}

TEST(DriverSystem, WhatEachValueNeeds)
{
    struct TCase {
        const char *Name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*Drop)(TDriverSystem &);
        bool Spl, Excursion, PortVelocity, Impedance;
    };
    const TCase cases[] = {
        { "everything", [](TDriverSystem &) {}, true, true, true, true },
        { "no Qes", [](TDriverSystem &s) { s.Qes.reset(); }, false, false, false, false },
        { "no power", [](TDriverSystem &s) { s.Power.reset(); }, false, false, false, true },
        { "no Sd", [](TDriverSystem &s) { s.Sd.reset(); }, true, false, true, true },
        { "no port", [](TDriverSystem &s) { s.PortDiameter.reset(); }, true, true, false, true },
        { "no Re", [](TDriverSystem &s) { s.Re.reset(); }, true, true, true, false },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TDriverSystem system = TwelveInch();
        row.Drop(system);
        const TDriverSystemModel model(system);
        EXPECT_EQ(model.HasSpl(), row.Spl);
        EXPECT_EQ(model.HasExcursion(), row.Excursion);
        EXPECT_EQ(model.HasPortVelocity(), row.PortVelocity);
        EXPECT_EQ(model.HasImpedance(), row.Impedance);
        const TSystemPoint point = model.At(30);
        // A figure that can't be worked out stays at zero in the point, so the sign of each field
        // must agree with its Has method.
        EXPECT_EQ(point.SplDb > 0, row.Spl);
        EXPECT_EQ(point.ExcursionMm > 0, row.Excursion);
        EXPECT_EQ(point.PortVelocity > 0, row.PortVelocity);
        EXPECT_EQ(point.ImpedanceOhm > 0, row.Impedance);
        // The delay depends on none of the optional values, so it is there in every row.
        EXPECT_GT(point.GroupDelayMs, 0);
    }
}

} // namespace
