// The window's figures at the amplifier's power against the textbook's vented box: the fourth-
// order polynomial of Ts, Tb, α = N·Vas/Vb, Qts and QL, worked out here on its own.
#include "response/response_model.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"
#include "sheet/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

namespace {

using enum TField;
using TComplex = std::complex<TExtended>;

constexpr TExtended Pi = std::numbers::pi_v<TExtended>;
constexpr TExtended C = 344.14L;
constexpr TExtended Rho = 1.20L;
constexpr TExtended P0 = 20e-6L;

// A design as the user gives it, and the closed forms of what it does.
struct TTextbookBox {
    int Drivers;
    TExtended Fs, Qts, Vas, Vb, Fb, QL; // Hz, litres
    TExtended Qes, Re, Sd, Power; // ohm, cm², W
    int FilterOrder; // 0: no subsonic filter
    TExtended FilterHz;
    TExtended CabinCorner, CabinLimit; // Hz, dB

    TComplex S(TExtended f) const { return TComplex(0, 2 * Pi * f); }
    TExtended Ts() const { return 1 / (2 * Pi * Fs); }
    TExtended Tb() const { return 1 / (2 * Pi * Fb); }

    // D(s) = s⁴Tb²Ts² + s³(Tb²Ts/Qts + TbTs²/QL) + s²((α+1)Tb² + TbTs/(QL·Qts) + Ts²)
    //        + s(Tb/QL + Ts/Qts) + 1
    TComplex D(TExtended f) const
    {
        const TComplex s = S(f);
        const TExtended ts = Ts();
        const TExtended tb = Tb();
        const TExtended alpha = Drivers * Vas / Vb;
        return s * s * s * s * tb * tb * ts * ts +
            s * s * s * (tb * tb * ts / Qts + tb * ts * ts / QL) +
            s * s * ((alpha + 1) * tb * tb + tb * ts / (QL * Qts) + ts * ts) +
            s * (tb / QL + ts / Qts) + 1.0L;
    }

    // |H| of the Butterworth high-pass: 1/√(1 + (fc/f)^(2n)).
    TExtended Filter(TExtended f) const
    {
        return FilterOrder == 0 ? 1 : 1 / std::sqrt(1 + std::pow(FilterHz / f, 2.0L * FilterOrder));
    }

    // Peak one-way excursion far below Fb, in mm, at the power given: √2·Eg·Bl·Cms/Re.
    TExtended StaticExcursionMm(TExtended power) const
    {
        const TExtended sd = Sd * 1e-4L;
        const TExtended cms = Vas * 1e-3L / (Rho * C * C * sd * sd);
        const TExtended mms = 1 / (std::pow(2 * Pi * Fs, 2.0L) * cms);
        const TExtended bl = std::sqrt(2 * Pi * Fs * mms * Re / Qes);
        const TExtended eg = std::sqrt(power * Re / Drivers);
        return std::sqrt(2.0L) * eg * bl * cms / Re * 1e3L;
    }

    // x = x0·|H|·|1 + s·Tb/QL + s²Tb²|/|D|: the port holds the cone still at Fb.
    TExtended ExcursionMm(TExtended f, TExtended power, bool filtered = true) const
    {
        const TComplex s = S(f);
        const TExtended tb = Tb();
        return StaticExcursionMm(power) * (filtered ? Filter(f) : 1) *
            std::abs(1.0L + s * tb / QL + s * s * tb * tb) / std::abs(D(f));
    }

    // |Up| RMS, m³/s: N cones' flow over the port's share, N·ω·Sd·x_rms/|1 + s·Tb/QL + s²Tb²|.
    TExtended PortFlow(TExtended f) const
    {
        const TComplex s = S(f);
        const TExtended tb = Tb();
        const TExtended coneFlow =
            2 * Pi * f * Sd * 1e-4L * ExcursionMm(f, Power) * 1e-3L / std::sqrt(2.0L);
        return Drivers * coneFlow / std::abs(1.0L + s * tb / QL + s * s * tb * tb);
    }

    // The passband from the reference efficiency, η0 = 4π²Fs³·N·Vas/(c³Qes), times the shape.
    TExtended SplDb(TExtended f) const
    {
        const TExtended eta0 =
            4 * Pi * Pi * std::pow(Fs, 3.0L) * Drivers * Vas * 1e-3L / (std::pow(C, 3.0L) * Qes);
        const TExtended passband = 10 * std::log10(eta0 * Power * Rho * C / (2 * Pi * P0 * P0));
        const TExtended shape = std::abs(std::pow(S(f), 4) * Tb() * Tb() * Ts() * Ts() / D(f));
        return passband + 20 * std::log10(shape * Filter(f));
    }

    TExtended SplInCarDb(TExtended f) const
    {
        return SplDb(f) +
            std::min(10 * std::log10(1 + std::pow(CabinCorner / f, 4.0L)), CabinLimit);
    }
};

// The plotted frequencies: 201, evenly on a log scale from 10 to 200 Hz.
TExtended Plotted(int i)
{
    return 10 * std::pow(20.0L, i / 200.0L);
}

// The highest value over low..high Hz, and where, on a grid fine enough for 1e-7 of a smooth
// peak.
template<typename TValue>
std::pair<TExtended, TExtended> Highest(TExtended low, TExtended high, TValue value)
{
    constexpr int Steps = 50000;
    std::pair<TExtended, TExtended> best { low, value(low) };
    for (int i = 1; i <= Steps; ++i) {
        const TExtended f = low * std::pow(high / low, static_cast<TExtended>(i) / Steps);
        const TExtended v = value(f);
        if (v > best.second)
            best = { f, v };
    }
    return best;
}

// The length of a round port for a tuning, the port check's end-corrected Helmholtz formula:
// Fb² = 23562.5·D²/(Vb·(L + 0.732·D)), D and L in cm, Vb in litres.
TExtended PortLength(TExtended fb, TExtended diameter, TExtended vb)
{
    return 23562.5L * diameter * diameter / (fb * fb * vb) - 0.732L * diameter;
}

struct TCase {
    const char *Name;
    TTextbookBox Box;
    TExtended Xmax, Pe;
};

// The 12-inch example at 500 W; then two in the same box behind a fourth-order filter, and four
// behind a second-order one in a leakier box in a larger car.
const TCase Cases[] = {
    { "one driver, no filter",
        { 1, 44, 0.414L, 59.47L, 64.77L, 42.84L, 7, 0.45L, 3.6L, 480, 500, 0, 0, 87, 20 }, 12,
        300 },
    { "two drivers, order 4 at 25 Hz",
        { 2, 44, 0.414L, 59.47L, 64.77L, 42.84L, 7, 0.45L, 3.6L, 480, 500, 4, 25, 87, 20 }, 12,
        300 },
    { "four drivers, order 2 at 20 Hz",
        { 4, 30, 0.35L, 80, 150, 33, 15, 0.4L, 2, 500, 2000, 2, 20, 66, 12 }, 15, 250 },
};

// row behind a second-order filter at hz instead of its own.
TCase SecondOrder(TCase row, const char *name, TExtended hz)
{
    row.Name = name;
    row.Box.FilterOrder = 2;
    row.Box.FilterHz = hz;
    return row;
}

TResponse ResponseOf(const TCase &row)
{
    const TTextbookBox &box = row.Box;
    TDesignSheet sheet;
    sheet.SetDecimalSeparator('.');
    const auto text = [](TExtended value) { return FormatGeneralNumber(value, '.'); };
    for (const auto &[field, value] :
        { std::pair { EditVas, box.Vas }, { EditFs, box.Fs }, { EditQts, box.Qts },
            { EditNetVolume, box.Vb }, { EditFc, box.Fb }, { EditPortDiameter, 10.0L } })
        sheet.SetText(field, text(value));
    sheet.SelectIndex(ComboBoxElements, box.Drivers - 1);
    TResponseSettings settings;
    settings.QL = box.QL;
    settings.CabinCorner = box.CabinCorner;
    settings.CabinGainLimit = box.CabinLimit;
    settings.Sd = box.Sd;
    settings.Xmax = row.Xmax;
    settings.Re = box.Re;
    settings.Qes = box.Qes;
    settings.Pe = row.Pe;
    settings.Power = box.Power;
    if (box.FilterOrder != 0) {
        settings.SubsonicHz = box.FilterHz;
        settings.SubsonicOrder = box.FilterOrder;
    }
    return ComputeResponse(sheet, settings);
}

void ExpectRelative(double actual, TExtended expected, TExtended tolerance)
{
    EXPECT_NEAR(actual / static_cast<double>(expected), 1, static_cast<double>(tolerance))
        << actual << " against " << static_cast<double>(expected);
}

TEST(PowerFiguresClosedForm, ExcursionWhereItPassesXmaxAndTheFilterThatKeepsItWithin)
{
    for (const TCase &row : Cases) {
        SCOPED_TRACE(row.Name);
        const TTextbookBox &box = row.Box;
        const TPowerFigures figures = ResponseOf(row).PowerFigures;
        ASSERT_TRUE(figures.XmaxPassedBelowHz);
        const TExtended passed = *figures.XmaxPassedBelowHz;
        ExpectRelative(static_cast<double>(box.ExcursionMm(passed, box.Power)), row.Xmax, 1e-9);
        for (int i = 0; i <= 200; ++i)
            EXPECT_TRUE(Plotted(i) <= passed || box.ExcursionMm(Plotted(i), box.Power) <= row.Xmax)
                << static_cast<double>(Plotted(i));

        // x·|H| ≤ Xmax with |H|² = 1/(1 + (fc/f)^(2n)) wherever fc ≥ f·((x/Xmax)² - 1)^(1/(2n)),
        // x without the filter; the lowest fc is the largest, over every frequency up to 200 Hz
        // (at 0.01 Hz the excursion is the static one).
        const int order = box.FilterOrder == 0 ? 4 : box.FilterOrder;
        const TExtended corner = Highest(0.01L, 200, [&box, &row, order](TExtended f) {
            const TExtended ratio = box.ExcursionMm(f, box.Power, false) / row.Xmax;
            return ratio > 1 ? f * std::pow(ratio * ratio - 1, 1 / (2.0L * order)) : 0;
        }).second;
        ASSERT_TRUE(figures.SubsonicForXmaxHz);
        EXPECT_GE(*figures.SubsonicForXmaxHz, static_cast<double>(corner));
        ExpectRelative(*figures.SubsonicForXmaxHz, corner, 1e-7);
    }
}

TEST(PowerFiguresClosedForm, PortAirPeakAndTheSmallestPortWithItsLength)
{
    for (const TCase &row : Cases) {
        SCOPED_TRACE(row.Name);
        const TTextbookBox &box = row.Box;
        const TResponse response = ResponseOf(row);
        const TPowerFigures &figures = response.PowerFigures;
        const auto [peakHz, peakFlow] =
            Highest(10, 200, [&box](TExtended f) { return box.PortFlow(f); });
        const TExtended area10 = Pi * 0.05L * 0.05L; // the sheet's 10 cm port, m²
        ASSERT_TRUE(figures.PeakPortVelocity);
        ExpectRelative(*figures.PeakPortVelocity, std::sqrt(2.0L) * peakFlow / area10, 1e-7);
        ExpectRelative(*figures.PeakPortVelocityHz, peakHz, 1e-3);

        // D_min = √(4·√2·max|Up|/(π·17 m/s)), and the length the port check gives it for Fb.
        const TExtended dMin = std::sqrt(4 * std::sqrt(2.0L) * peakFlow / (Pi * 17)) * 100;
        ASSERT_TRUE(figures.MinPortDiameter);
        ExpectRelative(*figures.MinPortDiameter, dMin, 1e-7);
        ASSERT_TRUE(figures.MinPortLength);
        ExpectRelative(*figures.MinPortLength, PortLength(box.Fb, dMin, box.Vb), 1e-6);
        // The sentence gives the diameter rounded up to a millimetre, and that port's length.
        const TExtended shown = std::ceil(dMin * 10) / 10;
        const std::string expected = "A round port of " + FormatFixed(shown, 1, '.') +
            " cm or more keeps the air below 17 m/s at " + FormatGeneralNumber(box.Power, '.') +
            " W: cut it to " + FormatFixed(PortLength(box.Fb, shown, box.Vb), 1, '.') + " cm for " +
            FormatFixed(box.Fb, 1, '.') + " Hz";
        EXPECT_EQ(response.PowerTexts.PortSize, expected);
    }
}

TEST(PowerFiguresClosedForm, LargestPowerAndWhichLimitComesFirst)
{
    for (const TCase &row : Cases) {
        SCOPED_TRACE(row.Name);
        const TTextbookBox &box = row.Box;
        const TResponse response = ResponseOf(row);
        const TPowerFigures &figures = response.PowerFigures;
        // Excursion grows with √P: the power that reaches Xmax anywhere, the filter's gain
        // applied, below its corner too.
        const TExtended highest =
            Highest(0.01L, 200, [&box](TExtended f) { return box.ExcursionMm(f, 1); }).second;
        const TExtended byExcursion = std::pow(row.Xmax / highest, 2.0L);
        ASSERT_TRUE(figures.ExcursionPowerLimit);
        EXPECT_LE(*figures.ExcursionPowerLimit, static_cast<double>(byExcursion));
        ExpectRelative(*figures.ExcursionPowerLimit, byExcursion, 1e-7);
        const TExtended byHeat = box.Drivers * row.Pe;
        ASSERT_TRUE(figures.ThermalPowerLimit);
        ExpectRelative(*figures.ThermalPowerLimit, byHeat, 1e-15);

        const std::string watts =
            FormatFixed(std::floor(std::min(byExcursion, byHeat)), 0, '.') + " W, ";
        const std::string limit =
            byExcursion <= byHeat ? "where the cone reaches Xmax" : "the thermal rating";
        EXPECT_EQ(response.PowerTexts.Power.substr(0, 25 + watts.size() + limit.size()),
            "Largest amplifier power: " + watts + limit);
        ASSERT_TRUE(figures.LargestPower);
        ExpectRelative(*figures.LargestPower, std::min(byExcursion, byHeat), 1e-7);
        EXPECT_EQ(figures.FirstLimit,
            byExcursion <= byHeat ? TPowerLimit::ConeExcursion : TPowerLimit::ThermalRating);
    }
}

// The largest power behind a second-order filter, which lets the excursion below its corner
// climb on: against the excursion curve searched by brute force at every whole hertz from 2 to
// 200 Hz. The search between whole hertz may find a little more, never less.
TEST(PowerFiguresClosedForm, LargestPowerBehindASecondOrderFilterByBruteForce)
{
    const TCase cases[] = { SecondOrder(Cases[0], "one driver, order 2 at 30 Hz", 30),
        SecondOrder(Cases[1], "two drivers, order 2 at 25 Hz", 25), Cases[2] };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const TTextbookBox &box = row.Box;
        TExtended highest = 0;
        TExtended highestHz = 0;
        for (int f = 2; f <= 200; ++f) {
            const TExtended x = box.ExcursionMm(f, 1);
            if (x > highest)
                std::tie(highest, highestHz) = std::pair { x, static_cast<TExtended>(f) };
        }
        // Where it peaks the filter already cuts: a search from the corner up misses it.
        EXPECT_LT(highestHz, box.FilterHz);
        const TExtended bruteForce = std::pow(row.Xmax / highest, 2.0L);
        const TPowerFigures figures = ResponseOf(row).PowerFigures;
        ASSERT_TRUE(figures.ExcursionPowerLimit);
        EXPECT_LE(*figures.ExcursionPowerLimit, static_cast<double>(bruteForce));
        EXPECT_GT(*figures.ExcursionPowerLimit, static_cast<double>(bruteForce) * 0.99);
    }
}

TEST(PowerFiguresClosedForm, SplInTheCarAtTheTuningAndAtMost)
{
    for (const TCase &row : Cases) {
        SCOPED_TRACE(row.Name);
        const TTextbookBox &box = row.Box;
        const TPowerFigures figures = ResponseOf(row).PowerFigures;
        ASSERT_TRUE(figures.SplInCarAtTuningDb);
        EXPECT_NEAR(*figures.SplInCarAtTuningDb, static_cast<double>(box.SplInCarDb(box.Fb)), 1e-9);
        // Where the cabin gain levels off, 10·log10(1 + (ft/f)⁴) = Gmax, the curve has a corner,
        // which the loudest point may sit on.
        auto [loudestHz, loudest] =
            Highest(10, 200, [&box](TExtended f) { return box.SplInCarDb(f); });
        const TExtended knee =
            box.CabinCorner / std::pow(std::pow(10.0L, box.CabinLimit / 10) - 1, 0.25L);
        if (box.SplInCarDb(knee) > loudest)
            std::tie(loudestHz, loudest) = std::pair { knee, box.SplInCarDb(knee) };
        ASSERT_TRUE(figures.MaxSplInCarDb);
        EXPECT_NEAR(*figures.MaxSplInCarDb, static_cast<double>(loudest), 1e-6);
        ExpectRelative(*figures.MaxSplInCarHz, loudestHz, 1e-3);
    }
}

} // namespace
