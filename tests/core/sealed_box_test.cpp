#include "response/cabin.h"
#include "response/driver_system.h"
#include "response/in_car_f3.h"
#include "response/power_figures.h"
#include "response/response_model.h"
#include "response/sealed_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended C = 344.14L;
constexpr TExtended Rho = 1.20L;
constexpr TExtended Pref = 20e-6L;

struct TCase {
    const char *Name;
    int Drivers;
    TExtended Fs;
    TExtended Qts;
    TExtended Qes;
    TExtended Vas; // one driver's
    TExtended Vb;
};

// Small and large α, Qtc from well below to well above 0.707, one and several drivers.
const std::vector<TCase> Cases {
    { "worked example's 10-inch in 20 l", 1, 30, 0.4L, 0.45L, 50, 20 },
    { "stiff 12-inch in a large box", 1, 44, 0.414L, 0.45L, 59.47L, 120 },
    { "two 8-inch, high Q", 2, 38, 0.6L, 0.7L, 22, 14 },
    { "four 15-inch, low Q", 4, 22, 0.28L, 0.31L, 180, 300 },
};

// The textbook α, Qtc and fc.
TExtended Alpha(const TCase &c)
{
    return c.Drivers * c.Vas / c.Vb;
}

TExtended Qtc(const TCase &c)
{
    return c.Qts * std::sqrt(1 + Alpha(c));
}

TExtended Fc(const TCase &c)
{
    return c.Fs * std::sqrt(1 + Alpha(c));
}

TSealedBox BoxOf(const TCase &c)
{
    return { c.Fs, c.Qts, c.Drivers * c.Vas, c.Vb };
}

TDriverSystem SystemOf(const TCase &c)
{
    TDriverSystem system;
    system.Drivers = c.Drivers;
    system.Fs = c.Fs;
    system.Qts = c.Qts;
    system.Vas = c.Vas;
    system.Qes = c.Qes;
    system.Re = 4;
    system.Sd = 330;
    system.Power = 400;
    system.PortDiameter = 10; // dropped by SealedSystem
    return SealedSystem(system, c.Vb);
}

// The second-order high-pass in dB, written from x = f/fc.
TExtended SecondOrderDb(TExtended f, TExtended fc, TExtended qtc)
{
    const TExtended x2 = (f / fc) * (f / fc);
    return 10 * std::log10(x2 * x2 / ((1 - x2) * (1 - x2) + x2 / (qtc * qtc)));
}

// The driver in mechanical terms, each from its definition.
struct TMechanics {
    TExtended Sd; // m²
    TExtended Cms; // m/N
    TExtended Mms; // kg
    TExtended Bl; // T·m
    TExtended Drive; // V RMS on each driver
};

TMechanics MechanicsOf(const TDriverSystem &system)
{
    TMechanics m;
    m.Sd = *system.Sd * 1e-4L;
    m.Cms = system.Vas * 1e-3L / (Rho * C * C * m.Sd * m.Sd);
    m.Mms = 1 / (std::pow(2 * Pi * system.Fs, 2) * m.Cms);
    m.Bl = std::sqrt(2 * Pi * system.Fs * m.Mms * *system.Re / *system.Qes);
    m.Drive = std::sqrt(*system.Power * *system.Re / system.Drivers);
    return m;
}

TEST(SealedBox, QtcAndFcFollowTheClosedForms)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TSealedBox box = BoxOf(c);
        EXPECT_NEAR(static_cast<double>(SealedQtc(box)), static_cast<double>(Qtc(c)), 1e-12);
        EXPECT_NEAR(static_cast<double>(SealedFc(box)), static_cast<double>(Fc(c)), 1e-10);
    }
}

// Without inductance the impedance peaks at fc, where it is real: Re·(1 + Qms/Qes), the box
// raising both Q by the same √(1 + α). The circuit knows nothing of Qtc or fc.
TEST(SealedBox, CircuitImpedancePeaksAtFc)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TDriverSystem system = SystemOf(c);
        const TDriverSystemModel model(system);
        const TExtended qms = c.Qts * c.Qes / (c.Qes - c.Qts);
        const TExtended peak = model.At(Fc(c)).ImpedanceOhm;
        EXPECT_NEAR(
            static_cast<double>(peak), static_cast<double>(*system.Re * (1 + qms / c.Qes)), 1e-9);
        for (const TExtended off : { 0.999L, 1.001L })
            EXPECT_LT(model.At(Fc(c) * off).ImpedanceOhm, peak);
    }
}

// The circuit's SPL less its passband is the second-order high-pass of the textbook Qtc and fc,
// and so is the closed form the F3 searches use.
TEST(SealedBox, CircuitSplHasTheSecondOrderShape)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TDriverSystemModel model(SystemOf(c));
        const TSealedBoxResponse response(BoxOf(c));
        const TExtended passband = model.SplAt(1e6L);
        for (const TExtended ratio : { 0.1L, 0.5L, 0.9L, 1.0L, 1.3L, 2.0L, 5.0L }) {
            const TExtended f = Fc(c) * ratio;
            SCOPED_TRACE(static_cast<double>(ratio));
            const double expected = static_cast<double>(SecondOrderDb(f, Fc(c), Qtc(c)));
            EXPECT_NEAR(static_cast<double>(model.SplAt(f) - passband), expected, 1e-6);
            EXPECT_NEAR(static_cast<double>(response.LevelDb(f)), expected, 1e-9);
        }
        EXPECT_NEAR(static_cast<double>(response.LevelDb(Fc(c))),
            static_cast<double>(20 * std::log10(Qtc(c))), 1e-9);
        // 12 dB per octave far below fc.
        EXPECT_NEAR(
            static_cast<double>(response.LevelDb(Fc(c) / 100) - response.LevelDb(Fc(c) / 200)),
            static_cast<double>(40 * std::log10(2.0L)), 1e-3);
    }
}

// Far above fc the cone is mass-controlled: p = ρ·N·Sd·(Bl·E/Re)/(2π·Mms) at 1 m in half space.
// Far below it both springs hold it: x = √2·(Bl·E/Re)·Cms/(1 + α), peak.
TEST(SealedBox, CircuitSplAndExcursionAtTheEndsMatchTheMechanics)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TDriverSystem system = SystemOf(c);
        const TMechanics m = MechanicsOf(system);
        const TExtended force = m.Bl * m.Drive / *system.Re; // N RMS
        const TExtended pressure = Rho * c.Drivers * m.Sd * force / (2 * Pi * m.Mms);
        const TDriverSystemModel model(system);
        EXPECT_NEAR(static_cast<double>(model.SplAt(1e6L)),
            static_cast<double>(20 * std::log10(pressure / Pref)), 1e-6);
        const TExtended still = std::sqrt(2.0L) * force * m.Cms / (1 + Alpha(c)) * 1e3L;
        const TSystemPoint slow = model.FlowsAt(1e-3L);
        EXPECT_NEAR(static_cast<double>(slow.ExcursionMm / still), 1, 1e-6);
        EXPECT_NEAR(static_cast<double>(model.StaticExcursionMm() / still), 1, 1e-12);
        EXPECT_EQ(slow.PortFlow, 0);
        EXPECT_EQ(slow.PortVelocity, 0);
        EXPECT_EQ(model.At(Fc(c)).ExcursionMm, model.FlowsAt(Fc(c)).ExcursionMm);
    }
}

// The peak against the level itself, sampled finely around fc.
TEST(SealedBox, PeakIsTheHighestLevel)
{
    for (const TExtended qtc : { 0.5L, 0.707L, 0.75L, 1.0L, 1.5L }) {
        SCOPED_TRACE(static_cast<double>(qtc));
        const TExtended vb = *SealedVolumeFor(0.4L, 50, qtc);
        const TSealedBox box { 30, 0.4L, 50, vb };
        const TSealedBoxResponse response(box);
        TExtended highest = 0; // the level tends to 0 dB far above fc
        for (TExtended f = 10; f < 2000; f *= 1.0001L)
            highest = std::max(highest, response.LevelDb(f));
        EXPECT_NEAR(static_cast<double>(SealedPeakDb(box)), static_cast<double>(highest), 1e-6);
    }
}

// The power report of a sealed box: the cone's limit from the stiffness of both springs, where
// a box of Qtc 0.707 holds the cone most below fc; no port and no tuning to speak of.
TEST(SealedBox, PowerReportGivesTheConesLimitAndNoPort)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TExtended vb = *SealedVolumeFor(c.Qts, c.Drivers * c.Vas);
        TDriverSystem system = SystemOf({ c.Name, c.Drivers, c.Fs, c.Qts, c.Qes, c.Vas, vb });
        TDriverSystem perWatt = system;
        perWatt.Power = 1;
        const TExtended xmax = 10;
        const TPowerReport report =
            ComputePowerReport({ system, xmax, std::nullopt, 4, TCabin(87, 20) }, ResponseGrid(),
                TDriverSystemModel(perWatt).Along(ResponseGrid()),
                std::vector<TExtended>(ResponseGrid().size(), 0), '.');
        const TMechanics m = MechanicsOf(perWatt);
        const TExtended alpha = c.Drivers * c.Vas / vb;
        const TExtended still = std::sqrt(2.0L) * m.Bl * m.Drive / *system.Re * m.Cms / (1 + alpha);
        ASSERT_TRUE(report.Figures.ExcursionPowerLimit);
        EXPECT_NEAR(*report.Figures.ExcursionPowerLimit /
                static_cast<double>(std::pow(xmax / (still * 1e3L), 2)),
            1, 0.01);
        EXPECT_FALSE(report.Figures.MinPortDiameter);
        EXPECT_FALSE(report.Figures.PeakPortVelocity);
        EXPECT_FALSE(report.Figures.SplInCarAtTuningDb);
        EXPECT_EQ(report.Texts.PortSize, "");
    }
}

TEST(SealedBox, VolumeForAQtcGivesThatQtc)
{
    for (const TCase &c : Cases) {
        SCOPED_TRACE(c.Name);
        const TExtended vasEff = c.Drivers * c.Vas;
        for (const TExtended qtc : { DefaultSealedQtc, 0.5L, 1.0L, 1.2L }) {
            if (!(qtc > c.Qts))
                continue;
            const std::optional<TExtended> vb = SealedVolumeFor(c.Qts, vasEff, qtc);
            ASSERT_TRUE(vb);
            EXPECT_NEAR(static_cast<double>(c.Qts * std::sqrt(1 + vasEff / *vb)),
                static_cast<double>(qtc), 1e-12);
        }
        EXPECT_FALSE(SealedVolumeFor(c.Qts, vasEff, c.Qts));
        EXPECT_FALSE(SealedVolumeFor(c.Qts, vasEff, c.Qts / 2));
    }
    // The worked example's driver: 50·0.4²/(0.707² - 0.4²) = 8/0.339849 = 23.54 l.
    EXPECT_NEAR(static_cast<double>(*SealedVolumeFor(0.4L, 50)), 23.53987, 1e-5);
}

// At Qtc = 1/√2, |G|² = x⁴/(1 + x⁴): -3 dB where x⁴ = r/(1 - r), r = 10^-0.3, just above fc
// (which is -3.01 dB); in the car it is where the textbook level and the
// cabin's 10·log10(1 + (ft/f)⁴) add up to -3 dB, and above it nothing is down.
TEST(SealedBox, F3InFreeSpaceAndInTheCar)
{
    const TExtended vb = *SealedVolumeFor(0.4L, 50, 1 / std::sqrt(2.0L));
    const TCase butterworth { "Butterworth", 1, 30, 0.4L, 0.45L, 50, vb };
    const TSealedBoxResponse response(BoxOf(butterworth));
    const TF3 free = SealedF3FreeSpace(response);
    ASSERT_EQ(free.Kind, TF3Kind::Found);
    const TExtended r = std::pow(10.0L, -0.3L);
    EXPECT_NEAR(static_cast<double>(free.Frequency),
        static_cast<double>(Fc(butterworth) * std::pow(r / (1 - r), 0.25L)), 1e-6);

    const TExtended ft = 87;
    const TF3 inCar =
        InCarF3([&response](TExtended f) { return response.PowerRatio(f); }, TCabin(ft, 20), {});
    ASSERT_EQ(inCar.Kind, TF3Kind::Found);
    const auto inCarDb = [&](TExtended f) {
        const TExtended cabin = std::min(10 * std::log10(1 + std::pow(ft / f, 4)), 20.0L);
        return SecondOrderDb(f, Fc(butterworth), 1 / std::sqrt(2.0L)) + cabin;
    };
    EXPECT_NEAR(static_cast<double>(inCarDb(inCar.Frequency)), -3, 1e-6);
    EXPECT_LT(inCar.Frequency, free.Frequency);
    for (TExtended f = inCar.Frequency * 1.01L; f < 200; f *= 1.01L)
        EXPECT_GE(inCarDb(f), -3) << static_cast<double>(f);
}

} // namespace
