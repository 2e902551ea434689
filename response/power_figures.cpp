#include "response/power_figures.h"

#include "response/cabin_gain.h"
#include "response/port_tuning.h"
#include "response/response_texts.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using TCurve = std::function<TExtended(TExtended)>;

constexpr int Refinements = 64; // sections and halvings: far below a hundredth of a hertz
constexpr TExtended CentimetresPerMetre = 100;
const TExtended GoldenRatio = (std::sqrt(5.0L) - 1) / 2;

struct TPeak {
    TExtended Frequency;
    TExtended Value;
};

// The highest value of curve over grid, then narrowed down between the neighbours of the
// highest point with golden sections on the log scale: the curves are smooth there.
TPeak PeakOf(const TCurve &curve, const std::vector<TExtended> &grid)
{
    std::size_t best = 0;
    TExtended bestValue = -std::numeric_limits<TExtended>::infinity();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const TExtended value = curve(grid[i]);
        if (value > bestValue) {
            best = i;
            bestValue = value;
        }
    }
    TExtended low = std::log(grid[best == 0 ? 0 : best - 1]);
    TExtended high = std::log(grid[std::min(best + 1, grid.size() - 1)]);
    for (int i = 0; i < Refinements; ++i) {
        const TExtended a = high - GoldenRatio * (high - low);
        const TExtended b = low + GoldenRatio * (high - low);
        if (curve(std::exp(a)) < curve(std::exp(b)))
            low = a;
        else
            high = b;
    }
    const TExtended middle = std::exp((low + high) / 2);
    const TExtended middleValue = curve(middle);
    if (middleValue > bestValue)
        return { middle, middleValue };
    return { grid[best], bestValue };
}

// The highest frequency of grid where curve exceeds limit, narrowed down to where it crosses
// the limit on the way up to the next point; nothing when it never does.
std::optional<TExtended> LastCrossing(
    const TCurve &curve, const std::vector<TExtended> &grid, TExtended limit)
{
    for (std::size_t i = grid.size(); i-- > 0;) {
        if (!(curve(grid[i]) > limit))
            continue;
        if (i + 1 == grid.size())
            return grid[i];
        TExtended over = std::log(grid[i]);
        TExtended within = std::log(grid[i + 1]);
        for (int step = 0; step < Refinements; ++step) {
            const TExtended middle = (over + within) / 2;
            (curve(std::exp(middle)) > limit ? over : within) = middle;
        }
        return std::exp((over + within) / 2);
    }
    return std::nullopt;
}

// |H|² of the Butterworth high-pass: 1/(1 + (fc/f)^(2n)). So x·|H| ≤ Xmax wherever
// fc ≥ f·((x/Xmax)² - 1)^(1/(2n)), and the lowest corner is the largest of these.
TExtended LowestSubsonicCorner(
    const TCurve &excursion, const std::vector<TExtended> &grid, TExtended xmax, int order)
{
    TExtended corner = 0;
    for (const TExtended f : grid) {
        const TExtended ratio = excursion(f) / xmax;
        if (ratio > 1)
            corner = std::max(corner, f * std::pow(ratio * ratio - 1, 1 / (2.0L * order)));
    }
    return corner;
}

TDriverSystem AtOneWatt(TDriverSystem system, const TSubsonicFilter &filter)
{
    system.Power = 1;
    system.Subsonic = filter;
    return system;
}

class TReportWriter {
public:
    TReportWriter(const TPowerInputs &inputs, const std::vector<TExtended> &grid, char separator)
        : FInputs(inputs), FGrid(grid), FSeparator(separator), FModel(inputs.System),
          FPerWatt(AtOneWatt(inputs.System, inputs.System.Subsonic)),
          FPerWattOpen(AtOneWatt(inputs.System, {}))
    {
    }

    TPowerReport Write()
    {
        if (FModel.HasExcursion() && FInputs.Xmax)
            WriteExcursion();
        if (FModel.HasSpl())
            WritePort();
        if (FModel.HasSpl())
            WriteSpl();
        WritePower();
        return FReport;
    }

private:
    std::string Number(TExtended value) const { return FormatGeneralNumber(value, FSeparator); }
    std::string Fixed(TExtended value, int decimals) const
    {
        return FormatFixed(value, decimals, FSeparator);
    }
    std::string AtPower() const { return "At " + Number(*FInputs.System.Power) + " W"; }
    std::string XmaxName() const { return "Xmax (" + Number(*FInputs.Xmax) + " mm)"; }

    TExtended InCarDb(const TDriverSystemModel &model, TExtended f) const
    {
        return model.At(f).SplDb + CabinGainDb(FInputs.CabinCorner, f, FInputs.CabinGainLimit);
    }

    void WriteExcursion()
    {
        const TExtended xmax = *FInputs.Xmax;
        const auto excursion = [this](TExtended f) { return FModel.At(f).ExcursionMm; };
        const std::optional<TExtended> passed = LastCrossing(excursion, FGrid, xmax);
        if (passed) {
            FReport.Figures.XmaxPassedBelowHz = static_cast<double>(*passed);
            FReport.Texts.Excursion = AtPower() + " the cone passes " + XmaxName() + " below " +
                Fixed(*passed, 0) + " Hz";
        } else {
            FReport.Texts.Excursion = AtPower() + " the cone stays within " + XmaxName() +
                " down to " + Fixed(FGrid.front(), 0) + " Hz";
        }

        const TExtended power = *FInputs.System.Power;
        const auto open = [this, power](TExtended f) {
            return FPerWattOpen.At(f).ExcursionMm * std::sqrt(power);
        };
        const int order = FInputs.SubsonicOrder;
        const TExtended corner = LowestSubsonicCorner(open, FGrid, xmax, order);
        const std::string filter = "A subsonic filter of order " + std::to_string(order);
        if (corner == 0) {
            FReport.Figures.SubsonicForXmaxHz = 0;
            FReport.Texts.Subsonic = "It needs no subsonic filter to stay within Xmax";
        } else if (std::ceil(corner) > FGrid.back()) {
            FReport.Figures.SubsonicForXmaxHz = std::numeric_limits<double>::infinity();
            FReport.Texts.Subsonic = "No subsonic filter of order " + std::to_string(order) +
                " keeps it within Xmax: lower the power";
        } else {
            FReport.Figures.SubsonicForXmaxHz = static_cast<double>(corner);
            FReport.Texts.Subsonic = filter + " at " + Fixed(std::ceil(corner), 0) +
                " Hz or higher keeps it within Xmax";
        }
    }

    // |Up| does not depend on the port's diameter for a given tuning, so the port that peaks at
    // the limit follows from the flow: π(D/2)² = √2·max|Up|/17 m/s.
    void WritePort()
    {
        const TPeak flow = PeakOf([this](TExtended f) { return FModel.At(f).PortFlow; }, FGrid);
        const TExtended area = std::numbers::sqrt2_v<TExtended> * flow.Value / PortVelocityLimit;
        const TExtended diameter =
            std::sqrt(4 * area / std::numbers::pi_v<TExtended>) * CentimetresPerMetre;
        FReport.Figures.MinPortDiameter = static_cast<double>(diameter);
        const TDriverSystem &system = FInputs.System;
        const TExtended shown = std::ceil(diameter * 10) / 10; // cm, as the sentence gives it
        const TExtended length = PortLengthFor(system.Fb, shown, system.Vb);
        std::string sentence = "A round port of " + Fixed(shown, 1) +
            " cm or more keeps the air below " + Fixed(PortVelocityLimit, 0) + " m/s at " +
            Number(*system.Power) + " W";
        if (length > 0) {
            FReport.Figures.MinPortLength =
                static_cast<double>(PortLengthFor(system.Fb, diameter, system.Vb));
            sentence +=
                ": cut it to " + Fixed(length, 1) + " cm for " + Fixed(system.Fb, 1) + " Hz";
        } else {
            sentence += ", but cannot tune as high as " + Fixed(system.Fb, 1) + " Hz in this box";
        }
        FReport.Texts.PortSize = sentence;

        if (!FModel.HasPortVelocity())
            return;
        const TPeak velocity =
            PeakOf([this](TExtended f) { return FModel.At(f).PortVelocity; }, FGrid);
        FReport.Figures.PeakPortVelocity = static_cast<double>(velocity.Value);
        FReport.Figures.PeakPortVelocityHz = static_cast<double>(velocity.Frequency);
        const bool above = velocity.Value > PortVelocityLimit;
        // Near the limit a whole number could read "17 m/s, below 17 m/s".
        const std::string limit = Fixed(PortVelocityLimit, 0) + " m/s";
        const int decimals = Fixed(velocity.Value, 0) + " m/s" == limit ? 1 : 0;
        FReport.Texts.PortVelocity = "Port air peaks at " + Fixed(velocity.Value, decimals) +
            " m/s at " + Fixed(velocity.Frequency, 0) + " Hz" +
            (above ? ": above " + limit + ", the port will be heard"
                   : ", below the " + limit + " where a port is heard");
    }

    void WriteSpl()
    {
        const TExtended tuning = FInputs.System.Fb;
        const TExtended atTuning = InCarDb(FModel, tuning);
        const TPeak highest = PeakOf([this](TExtended f) { return InCarDb(FModel, f); }, FGrid);
        FReport.Figures.SplInCarAtTuningDb = static_cast<double>(atTuning);
        FReport.Figures.MaxSplInCarDb = static_cast<double>(highest.Value);
        FReport.Figures.MaxSplInCarHz = static_cast<double>(highest.Frequency);
        FReport.Texts.Spl = "In the car at " + Number(*FInputs.System.Power) +
            " W: " + Fixed(atTuning, 1) + " dB at the tuning (" + Fixed(tuning, 1) +
            " Hz), at most " + Fixed(highest.Value, 1) + " dB (at " + Fixed(highest.Frequency, 0) +
            " Hz)";
    }

    // Excursion grows with √P: the power that reaches Xmax is (Xmax/x₁)² watts, x₁ the highest
    // excursion per watt above the subsonic filter.
    void WritePower()
    {
        const TDriverSystem &system = FInputs.System;
        std::optional<TExtended> byExcursion;
        if (FPerWatt.HasExcursion() && FInputs.Xmax) {
            // The filter's corner itself, and the plotted frequencies above it.
            std::vector<TExtended> above;
            const TExtended from = system.Subsonic.Order != 0 ? system.Subsonic.Frequency : 0;
            if (from > FGrid.front() && from < FGrid.back())
                above.push_back(from);
            std::copy_if(FGrid.begin(), FGrid.end(), std::back_inserter(above),
                [from](TExtended f) { return f >= from; });
            if (!above.empty()) {
                const TPeak peak =
                    PeakOf([this](TExtended f) { return FPerWatt.At(f).ExcursionMm; }, above);
                byExcursion = std::pow(*FInputs.Xmax / peak.Value, 2);
                FReport.Figures.ExcursionPowerLimit = static_cast<double>(*byExcursion);
            }
        }
        std::optional<TExtended> byHeat;
        if (FInputs.Pe) {
            byHeat = system.Drivers * *FInputs.Pe;
            FReport.Figures.ThermalPowerLimit = static_cast<double>(*byHeat);
        }
        if (!byExcursion && !byHeat)
            return;

        // "the thermal rating", and with several drivers what it is made of: "(2 × 300 W)".
        std::string rating = "the thermal rating";
        if (FInputs.Pe && system.Drivers > 1)
            rating += " (" + std::to_string(system.Drivers) + " × " + Number(*FInputs.Pe) + " W)";
        const auto watts = [this](TExtended value) { return Fixed(std::floor(value), 0) + " W"; };
        std::string sentence = "Largest amplifier power: ";
        TExtended largest = 0;
        if (byExcursion && (!byHeat || *byExcursion <= *byHeat)) {
            largest = *byExcursion;
            sentence += watts(largest) + ", where the cone reaches Xmax";
            if (byHeat)
                sentence += "; " + rating + " allows " + watts(*byHeat);
        } else {
            largest = *byHeat;
            sentence += watts(largest) + ", " + rating;
            if (byExcursion)
                sentence += "; the cone reaches Xmax at " + watts(*byExcursion);
        }
        if (FPerWatt.HasSpl()) {
            const TPeak loudest =
                PeakOf([this](TExtended f) { return InCarDb(FPerWatt, f); }, FGrid);
            sentence += ", for up to " + Fixed(loudest.Value + 10 * std::log10(largest), 1) +
                " dB in the car";
        }
        FReport.Texts.Power = sentence;
    }

    const TPowerInputs &FInputs;
    const std::vector<TExtended> &FGrid;
    char FSeparator;
    TDriverSystemModel FModel;
    TDriverSystemModel FPerWatt; // the same at 1 W
    TDriverSystemModel FPerWattOpen; // and without the subsonic filter
    TPowerReport FReport;
};

} // namespace

TPowerReport ComputePowerReport(
    const TPowerInputs &inputs, const std::vector<TExtended> &grid, char separator)
{
    return TReportWriter(inputs, grid, separator).Write();
}
