#include "response/power_figures.h"

#include "response/cabin_gain.h"
#include "response/port_tuning.h"
#include "response/response_texts.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int Refinements = 32; // steps that narrow 1/100 octave to below 1e-6 of a hertz
constexpr TExtended CentimetresPerMetre = 100;
const TExtended GoldenRatio = (std::sqrt(5.0L) - 1) / 2;

// One quantity along the plotted frequencies: its values there, and the quantity itself for
// the frequencies between them. TCurve is the callable that works it out: the refinements call
// it a hundred times a report, too often for std::function.
template<typename TCurve> struct TSampled {
    const std::vector<TExtended> &Grid;
    std::vector<TExtended> Values;
    TCurve Curve;
};

struct TPeak {
    TExtended Frequency;
    TExtended Value;
};

// The highest value, narrowed down between the neighbours of the highest point by golden
// sections on the log scale: the curves are smooth there.
template<typename TCurve> TPeak PeakOf(const TSampled<TCurve> &sampled)
{
    const std::vector<TExtended> &grid = sampled.Grid;
    const auto highest = std::max_element(sampled.Values.begin(), sampled.Values.end());
    const std::size_t best = static_cast<std::size_t>(highest - sampled.Values.begin());
    const auto at = [&sampled](TExtended logF) { return sampled.Curve(std::exp(logF)); };
    TExtended low = std::log(grid[best == 0 ? 0 : best - 1]);
    TExtended high = std::log(grid[std::min(best + 1, grid.size() - 1)]);
    TExtended a = high - GoldenRatio * (high - low);
    TExtended b = low + GoldenRatio * (high - low);
    TExtended atA = at(a);
    TExtended atB = at(b);
    for (int i = 0; i < Refinements; ++i) {
        if (atA < atB) {
            low = a;
            a = b;
            atA = atB;
            b = low + GoldenRatio * (high - low);
            atB = at(b);
        } else {
            high = b;
            b = a;
            atB = atA;
            a = high - GoldenRatio * (high - low);
            atA = at(a);
        }
    }
    const TPeak refined = atA > atB ? TPeak { std::exp(a), atA } : TPeak { std::exp(b), atB };
    return refined.Value > *highest ? refined : TPeak { grid[best], *highest };
}

// The highest frequency where the quantity exceeds limit, narrowed down to where it crosses the
// limit on the way up to the next point; nothing when it never does.
template<typename TCurve>
std::optional<TExtended> LastCrossing(const TSampled<TCurve> &sampled, TExtended limit)
{
    const std::vector<TExtended> &grid = sampled.Grid;
    for (std::size_t i = grid.size(); i-- > 0;) {
        if (!(sampled.Values[i] > limit))
            continue;
        if (i + 1 == grid.size())
            return grid[i];
        TExtended over = std::log(grid[i]);
        TExtended within = std::log(grid[i + 1]);
        for (int step = 0; step < Refinements; ++step) {
            const TExtended middle = (over + within) / 2;
            (sampled.Curve(std::exp(middle)) > limit ? over : within) = middle;
        }
        return std::exp((over + within) / 2);
    }
    return std::nullopt;
}

// The 2nd, 4th or 8th root by square roots: a power with a fractional exponent costs many times
// more.
TExtended Root(TExtended value, int degree)
{
    for (; degree > 1; degree /= 2)
        value = std::sqrt(value);
    return value;
}

// |H|² of the Butterworth high-pass: 1/(1 + (fc/f)^(2n)). So x·|H| ≤ Xmax wherever
// fc ≥ f·((x/Xmax)² - 1)^(1/(2n)), and the lowest corner is the largest of these.
template<typename TCurve>
TExtended LowestSubsonicCorner(const TSampled<TCurve> &excursion, TExtended xmax, int order)
{
    TExtended corner = 0;
    for (std::size_t i = 0; i < excursion.Grid.size(); ++i) {
        const TExtended ratio = excursion.Values[i] / xmax;
        if (ratio > 1)
            corner = std::max(corner, excursion.Grid[i] * Root(ratio * ratio - 1, 2 * order));
    }
    return corner;
}

TDriverSystem AtOneWatt(TDriverSystem system)
{
    system.Power = 1;
    return system;
}

// Everything is worked out at 1 W, once along the grid: excursion and flow grow with √P, SPL
// with 10·log10 P.
class TReportWriter {
public:
    TReportWriter(const TPowerInputs &inputs, const std::vector<TExtended> &grid,
        const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
        char separator)
        : FInputs(inputs), FGrid(grid), FSeparator(separator), FPerWatt(AtOneWatt(inputs.System)),
          FPoints(atOneWatt), FCabinGains(cabinGains),
          FCabin(inputs.CabinCorner, inputs.CabinGainLimit)
    {
    }

    TPowerReport Write()
    {
        if (FPerWatt.HasSpl() && FInputs.System.Power) {
            const TExtended power = *FInputs.System.Power;
            if (FPerWatt.HasExcursion() && FInputs.Xmax)
                WriteExcursion(power);
            WritePort(power);
            WriteSpl(power);
        }
        WritePower();
        return FReport;
    }

private:
    std::string Number(TExtended value) const { return FormatGeneralNumber(value, FSeparator); }
    std::string Fixed(TExtended value, int decimals) const
    {
        return FormatFixed(value, decimals, FSeparator);
    }
    std::string AtPower(TExtended power) const { return "At " + Number(power) + " W"; }
    std::string XmaxName() const { return "Xmax (" + Number(*FInputs.Xmax) + " mm)"; }

    // value(point at 1 W) along grid, where points are, and between its points, where
    // FlowsAt works the point out: the values are of the flows, which need no SPL.
    template<typename TValue>
    auto FlowAlong(const std::vector<TSystemPoint> &points, const std::vector<TExtended> &grid,
        TValue value) const
    {
        const auto curve = [this, value](TExtended f) { return value(FPerWatt.FlowsAt(f)); };
        TSampled<decltype(curve)> sampled { grid, {}, curve };
        sampled.Values.reserve(grid.size());
        for (const TSystemPoint &point : points)
            sampled.Values.push_back(value(point));
        return sampled;
    }

    void WriteExcursion(TExtended power)
    {
        const TExtended xmax = *FInputs.Xmax;
        const TExtended scale = std::sqrt(power);
        auto excursion = FlowAlong(
            FPoints, FGrid, [scale](const TSystemPoint &p) { return p.ExcursionMm * scale; });
        const std::optional<TExtended> passed = LastCrossing(excursion, xmax);
        if (passed) {
            FReport.Figures.XmaxPassedBelowHz = static_cast<double>(*passed);
            FReport.Texts.Excursion = AtPower(power) + " the cone passes " + XmaxName() +
                " below " + Fixed(*passed, 0) + " Hz";
        } else {
            FReport.Texts.Excursion = AtPower(power) + " the cone stays within " + XmaxName() +
                " down to " + Fixed(FGrid.front(), 0) + " Hz";
        }

        // Without the filter: the excursion with it over the filter's gain.
        for (std::size_t i = 0; i < FGrid.size(); ++i)
            excursion.Values[i] /= FPerWatt.FilterGain(FGrid[i]);
        const int order = FInputs.SubsonicOrder;
        const TExtended corner = LowestSubsonicCorner(excursion, xmax, order);
        const std::string filter = "subsonic filter of order " + std::to_string(order);
        if (corner == 0) {
            FReport.Figures.SubsonicForXmaxHz = 0;
            FReport.Texts.Subsonic = "It needs no subsonic filter to stay within Xmax";
        } else if (std::ceil(corner) > FGrid.back()) {
            FReport.Figures.SubsonicForXmaxHz = std::numeric_limits<double>::infinity();
            FReport.Texts.Subsonic = "No " + filter + " keeps it within Xmax: lower the power";
        } else {
            FReport.Figures.SubsonicForXmaxHz = static_cast<double>(corner);
            FReport.Texts.Subsonic = "A " + filter + " at " + Fixed(std::ceil(corner), 0) +
                " Hz or higher keeps it within Xmax";
        }
    }

    // |Up| does not depend on the port's diameter for a given tuning, so the port that peaks at
    // the limit follows from the flow: π(D/2)² = √2·max|Up|/17 m/s. The air speed in the
    // sheet's port peaks where the flow does.
    void WritePort(TExtended power)
    {
        const TExtended scale = std::sqrt(power);
        const TPeak flow = PeakOf(FlowAlong(
            FPoints, FGrid, [scale](const TSystemPoint &p) { return p.PortFlow * scale; }));
        const TExtended area = std::numbers::sqrt2_v<TExtended> * flow.Value / PortVelocityLimit;
        const TExtended diameter =
            std::sqrt(4 * area / std::numbers::pi_v<TExtended>) * CentimetresPerMetre;
        FReport.Figures.MinPortDiameter = static_cast<double>(diameter);
        const TDriverSystem &system = FInputs.System;
        const TExtended shown = std::ceil(diameter * 10) / 10; // cm, as the sentence gives it
        const TExtended length = PortLengthFor(system.Fb, shown, system.Vb);
        const std::string limit = Fixed(PortVelocityLimit, 0) + " m/s";
        std::string sentence = "A round port of " + Fixed(shown, 1) +
            " cm or more keeps the air below " + limit + " at " + Number(power) + " W";
        if (length > 0) {
            FReport.Figures.MinPortLength =
                static_cast<double>(PortLengthFor(system.Fb, diameter, system.Vb));
            sentence +=
                ": cut it to " + Fixed(length, 1) + " cm for " + Fixed(system.Fb, 1) + " Hz";
        } else {
            sentence += ", but cannot tune as high as " + Fixed(system.Fb, 1) + " Hz in this box";
        }
        FReport.Texts.PortSize = sentence;

        if (!FPerWatt.HasPortVelocity())
            return;
        const TExtended velocity = FPerWatt.FlowsAt(flow.Frequency).PortVelocity * scale;
        FReport.Figures.PeakPortVelocity = static_cast<double>(velocity);
        FReport.Figures.PeakPortVelocityHz = static_cast<double>(flow.Frequency);
        const bool above = velocity > PortVelocityLimit;
        // Near the limit a whole number could read "17 m/s, below the 17 m/s".
        const int decimals = Fixed(velocity, 0) + " m/s" == limit ? 1 : 0;
        FReport.Texts.PortVelocity = "Port air peaks at " + Fixed(velocity, decimals) + " m/s at " +
            Fixed(flow.Frequency, 0) + " Hz" +
            (above ? ": above " + limit + ", the port will be heard"
                   : ", below the " + limit + " where a port is heard");
    }

    // Both the SPL figures and the power limit need it: worked out once.
    TPeak LoudestInCarPerWatt()
    {
        if (!FLoudest) {
            const auto inCarAt = [this](TExtended f) { return FPerWatt.SplAt(f) + FCabin.Db(f); };
            TSampled<decltype(inCarAt)> inCar { FGrid, {}, inCarAt };
            inCar.Values.reserve(FGrid.size());
            for (std::size_t i = 0; i < FGrid.size(); ++i)
                inCar.Values.push_back(FPoints[i].SplDb + FCabinGains[i]);
            FLoudest = PeakOf(inCar);
        }
        return *FLoudest;
    }

    void WriteSpl(TExtended power)
    {
        const TExtended gain = 10 * std::log10(power);
        const TExtended tuning = FInputs.System.Fb;
        const TExtended atTuning = FPerWatt.SplAt(tuning) + FCabin.Db(tuning) + gain;
        const TPeak loudest = LoudestInCarPerWatt();
        FReport.Figures.SplInCarAtTuningDb = static_cast<double>(atTuning);
        FReport.Figures.MaxSplInCarDb = static_cast<double>(loudest.Value + gain);
        FReport.Figures.MaxSplInCarHz = static_cast<double>(loudest.Frequency);
        FReport.Texts.Spl = "In the car at " + Number(power) + " W: " + Fixed(atTuning, 1) +
            " dB at the tuning (" + Fixed(tuning, 1) + " Hz), at most " +
            Fixed(loudest.Value + gain, 1) + " dB (at " + Fixed(loudest.Frequency, 0) + " Hz)";
    }

    // The power that reaches Xmax is (Xmax/x₁)² watts, x₁ the highest excursion per watt at
    // the subsonic filter's corner and the plotted frequencies above it.
    std::optional<TExtended> ExcursionPowerLimit() const
    {
        if (!FPerWatt.HasExcursion() || !FInputs.Xmax)
            return std::nullopt;
        const TExtended from =
            FInputs.System.Subsonic.Order != 0 ? FInputs.System.Subsonic.Frequency : 0;
        std::vector<TExtended> grid;
        std::vector<TSystemPoint> points;
        if (from > FGrid.front() && from < FGrid.back()) {
            grid.push_back(from);
            points.push_back(FPerWatt.FlowsAt(from));
        }
        for (std::size_t i = 0; i < FGrid.size(); ++i) {
            if (FGrid[i] >= from) {
                grid.push_back(FGrid[i]);
                points.push_back(FPoints[i]);
            }
        }
        if (grid.empty())
            return std::nullopt;
        const TPeak peak =
            PeakOf(FlowAlong(points, grid, [](const TSystemPoint &p) { return p.ExcursionMm; }));
        return std::pow(*FInputs.Xmax / peak.Value, 2);
    }

    void WritePower()
    {
        const TDriverSystem &system = FInputs.System;
        const std::optional<TExtended> byExcursion = ExcursionPowerLimit();
        if (byExcursion)
            FReport.Figures.ExcursionPowerLimit = static_cast<double>(*byExcursion);
        std::optional<TExtended> byHeat;
        if (FInputs.Pe) {
            byHeat = system.Drivers * *FInputs.Pe;
            FReport.Figures.ThermalPowerLimit = static_cast<double>(*byHeat);
        }
        if (!byExcursion && !byHeat)
            return;

        // "thermal rating", and with several drivers what it is made of: "(2 × 300 W)".
        std::string rating = "thermal rating";
        if (FInputs.Pe && system.Drivers > 1)
            rating += " (" + std::to_string(system.Drivers) + " × " + Number(*FInputs.Pe) + " W)";
        const auto watts = [this](TExtended value) { return Fixed(std::floor(value), 0) + " W"; };
        std::string sentence;
        TExtended largest = 0;
        if (!byExcursion) {
            // Without the cone's limit nothing tells which comes first: the rating alone.
            largest = *byHeat;
            sentence = "The " + rating + " allows " + watts(largest);
        } else if (!byHeat || *byExcursion <= *byHeat) {
            largest = *byExcursion;
            sentence =
                "Largest amplifier power: " + watts(largest) + ", where the cone reaches Xmax";
            if (byHeat)
                sentence += "; the " + rating + " allows " + watts(*byHeat);
        } else {
            largest = *byHeat;
            sentence = "Largest amplifier power: " + watts(largest) + ", the " + rating +
                "; the cone reaches Xmax at " + watts(*byExcursion);
        }
        if (FPerWatt.HasSpl())
            sentence += ", for up to " +
                Fixed(LoudestInCarPerWatt().Value + 10 * std::log10(largest), 1) + " dB in the car";
        FReport.Texts.Power = sentence;
    }

    const TPowerInputs &FInputs;
    const std::vector<TExtended> &FGrid;
    char FSeparator;
    TDriverSystemModel FPerWatt; // the design at 1 W, its subsonic filter included
    const std::vector<TSystemPoint> &FPoints; // FPerWatt along FGrid
    const std::vector<TExtended> &FCabinGains; // FCabin along FGrid
    TCabinGain FCabin;
    std::optional<TPeak> FLoudest;
    TPowerReport FReport;
};

} // namespace

TPowerReport ComputePowerReport(const TPowerInputs &inputs, const std::vector<TExtended> &grid,
    const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
    char separator)
{
    return TReportWriter(inputs, grid, atOneWatt, cabinGains, separator).Write();
}
