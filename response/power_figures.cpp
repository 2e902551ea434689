#include "response/power_figures.h"

#include "response/cabin_gain.h"
#include "response/port_to_cut.h"
#include "response/port_tuning.h"
#include "response/response_texts.h"
#include "response/slot_size.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int Refinements = 32; // steps that narrow 1/100 octave to below 1e-6 of a hertz
constexpr TExtended CentimetresPerMetre = 100;
constexpr TExtended BelowStepsPerOctave = 48; // below the plotted frequencies, as fine as they
const TExtended GoldenRatio = (std::sqrt(5.0L) - 1) / 2;

// A figure as the report holds it; one beyond the range of a double (the power that would take
// a cone that hardly moves to Xmax, four times the largest rating) is left out, never infinite.
std::optional<double> Figure(TExtended value)
{
    if (!(std::fabs(value) <= std::numeric_limits<double>::max()))
        return std::nullopt;
    return static_cast<double>(value);
}

// One quantity along some frequencies (ascending): its values there, and the quantity itself
// for the frequencies between them. TCurve is the callable that works it out: the refinements
// call it a hundred times a report, too often for std::function.
template<typename TCurve> struct TSampled {
    std::vector<TExtended> Grid;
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

// Where the quantity crosses limit between a frequency where it is over and one where it is
// within, halved down on the log scale.
template<typename TCurve>
TExtended Crossing(const TCurve &curve, TExtended overHz, TExtended withinHz, TExtended limit)
{
    TExtended over = std::log(overHz);
    TExtended within = std::log(withinHz);
    for (int step = 0; step < Refinements; ++step) {
        const TExtended middle = (over + within) / 2;
        (curve(std::exp(middle)) > limit ? over : within) = middle;
    }
    return std::exp((over + within) / 2);
}

// The bands where the quantity exceeds limit, each edge narrowed down between its points; one
// that takes in the lowest or the highest point is open on that side.
template<typename TCurve>
std::vector<TFrequencyBand> BandsAbove(const TSampled<TCurve> &sampled, TExtended limit)
{
    const std::vector<TExtended> &grid = sampled.Grid;
    std::vector<TFrequencyBand> bands;
    for (std::size_t first = 0; first < grid.size(); ++first) {
        if (!(sampled.Values[first] > limit))
            continue;
        std::size_t last = first;
        while (last + 1 < grid.size() && sampled.Values[last + 1] > limit)
            ++last;
        const TExtended low =
            first == 0 ? 0 : Crossing(sampled.Curve, grid[first], grid[first - 1], limit);
        const TExtended high = last + 1 == grid.size()
            ? std::numeric_limits<TExtended>::infinity()
            : Crossing(sampled.Curve, grid[last], grid[last + 1], limit);
        bands.push_back({ static_cast<double>(low), static_cast<double>(high) });
        first = last;
    }
    return bands;
}

// sampled with the point peak among its own, where it lies between two of them.
template<typename TCurve> TSampled<TCurve> WithPoint(TSampled<TCurve> sampled, const TPeak &peak)
{
    const auto at = std::lower_bound(sampled.Grid.begin(), sampled.Grid.end(), peak.Frequency);
    if (at == sampled.Grid.end() || *at != peak.Frequency) {
        const auto index = at - sampled.Grid.begin();
        sampled.Grid.insert(at, peak.Frequency);
        sampled.Values.insert(sampled.Values.begin() + index, peak.Value);
    }
    return sampled;
}

// The 2nd, 4th or 8th root by square roots: a power with a fractional exponent costs many times
// more.
TExtended Root(TExtended value, int degree)
{
    for (; degree > 1; degree /= 2)
        value = std::sqrt(value);
    return value;
}

// The frequencies below from, down to LimitSearchLowHz, ascending.
std::vector<TExtended> FrequenciesBelow(TExtended from)
{
    const TExtended step = std::exp2(-1 / BelowStepsPerOctave);
    std::vector<TExtended> frequencies;
    for (TExtended f = from * step; f > LimitSearchLowHz; f *= step)
        frequencies.push_back(f);
    frequencies.push_back(LimitSearchLowHz);
    std::reverse(frequencies.begin(), frequencies.end());
    return frequencies;
}

// The cone's excursion at 1 W, the filter's gain applied, for the searches between points.
struct TExcursionPerWatt {
    const TDriverSystemModel *Model;
    TExtended operator()(TExtended frequency) const
    {
        return Model->FlowsAt(frequency).ExcursionMm;
    }
};

TDriverSystem AtOneWatt(TDriverSystem system)
{
    system.Power = 1;
    return system;
}

// The port's flow at power (m³/s RMS) along grid, where atOneWatt are perWatt's points, and
// between them, where FlowsAt works it out: the flow needs no SPL, and no port diameter.
TPeak PeakPortFlow(const TDriverSystemModel &perWatt, const std::vector<TExtended> &grid,
    const std::vector<TSystemPoint> &atOneWatt, TExtended power)
{
    const TExtended scale = std::sqrt(power);
    const auto curve = [&perWatt, scale](
                           TExtended f) { return perWatt.FlowsAt(f).PortFlow * scale; };
    TSampled<decltype(curve)> sampled { grid, {}, curve };
    sampled.Values.reserve(grid.size());
    for (const TSystemPoint &point : atOneWatt)
        sampled.Values.push_back(point.PortFlow * scale);
    return PeakOf(sampled);
}

// Everything is worked out at 1 W, once along the grid: excursion and flow grow with √P, SPL
// with 10·log10 P.
class TReportWriter {
public:
    TReportWriter(const TPowerInputs &inputs, const std::vector<TExtended> &grid,
        const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
        char separator)
        : FInputs(inputs), FGrid(grid), FSeparator(separator), FPerWatt(AtOneWatt(inputs.System)),
          FPoints(atOneWatt), FCabinGains(cabinGains), FCabin(inputs.Cabin)
    {
        if (FPerWatt.HasExcursion() && !grid.empty())
            SampleLimitExcursion();
    }

    TPowerReport Write()
    {
        if (FPerWatt.HasSpl() && FInputs.System.Power) {
            const TExtended power = *FInputs.System.Power;
            if (FPerWatt.HasExcursion() && FInputs.Xmax)
                WriteExcursion(power);
            // A sealed box (Fb = 0) has neither a port nor a tuning to speak of.
            if (FInputs.System.Fb > 0) {
                WritePort(power);
                WriteSpl(power);
            }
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

    // From LimitSearchLowHz up: the plotted points and more below them. Below the lowest the
    // excursion without the filter lies between its value there and the static one, and the
    // filter takes more away the lower it goes: the lowest point holds the larger bound.
    void SampleLimitExcursion()
    {
        FLimitGrid = FrequenciesBelow(FGrid.front());
        for (const TExtended f : FLimitGrid)
            FLimitValues.push_back(FPerWatt.FlowsAt(f).ExcursionMm);
        FLimitValues.front() = std::max(FLimitValues.front(),
            FPerWatt.StaticExcursionMm() * FPerWatt.FilterGain(LimitSearchLowHz));
        FLimitGrid.insert(FLimitGrid.end(), FGrid.begin(), FGrid.end());
        for (const TSystemPoint &point : FPoints)
            FLimitValues.push_back(point.ExcursionMm);
    }

    TSampled<TExcursionPerWatt> LimitExcursion() const
    {
        return { FLimitGrid, FLimitValues, { &FPerWatt } };
    }

    // The highest excursion per watt: both the largest power and the bands at the amplifier's
    // power follow from it, so that they never disagree.
    TPeak HighestExcursionPerWatt()
    {
        if (!FHighestExcursion)
            FHighestExcursion = PeakOf(LimitExcursion());
        return *FHighestExcursion;
    }

    std::string BandText(const TFrequencyBand &band) const
    {
        // Wider, never narrower: the edges are rounded outwards.
        const std::string low = Fixed(std::floor(band.Low), 0);
        const std::string high = Fixed(std::ceil(band.High), 0) + " Hz";
        if (band.Low == 0)
            return std::isinf(band.High) ? "at every frequency" : "below " + high;
        if (std::isinf(band.High))
            return "above " + low + " Hz";
        return "from " + low + " to " + high;
    }

    std::string BandsText(const std::vector<TFrequencyBand> &bands) const
    {
        std::vector<std::string> texts;
        for (const TFrequencyBand &band : bands)
            texts.push_back(BandText(band));
        return ListInWords(texts);
    }

    void WriteExcursion(TExtended power)
    {
        const TExtended xmax = *FInputs.Xmax;
        const TExtended perWatt = xmax / std::sqrt(power); // Xmax at 1 W
        const TPeak highest = HighestExcursionPerWatt();
        const std::vector<TFrequencyBand> bands = highest.Value > perWatt
            ? BandsAbove(WithPoint(LimitExcursion(), highest), perWatt)
            : std::vector<TFrequencyBand> {};
        FReport.Figures.XmaxBands = bands;
        if (!bands.empty()) {
            const double top = bands.back().High;
            FReport.Figures.XmaxPassedBelowHz =
                std::isinf(top) ? static_cast<double>(FGrid.back()) : top;
            FReport.Texts.Excursion =
                AtPower(power) + " the cone passes " + XmaxName() + " " + BandsText(bands);
        } else {
            FReport.Texts.Excursion =
                AtPower(power) + " the cone stays within " + XmaxName() + " at every frequency";
        }

        // Without the filter: the excursion with it over the filter's gain.
        const int order = FInputs.SubsonicOrder;
        const auto cornerAt = [this, perWatt, order](TExtended f) {
            return SubsonicCornerNeeded(
                f, FPerWatt.FlowsAt(f).ExcursionMm / FPerWatt.FilterGain(f), perWatt, order);
        };
        TSampled<decltype(cornerAt)> corners { FLimitGrid, {}, cornerAt };
        corners.Values.reserve(FLimitGrid.size());
        for (std::size_t i = 0; i < FLimitGrid.size(); ++i)
            corners.Values.push_back(SubsonicCornerNeeded(FLimitGrid[i],
                FLimitValues[i] / FPerWatt.FilterGain(FLimitGrid[i]), perWatt, order));
        const TExtended corner = PeakOf(corners).Value;
        const std::string filter = "subsonic filter of order " + std::to_string(order);
        FReport.Figures.SubsonicForXmaxOrder = order;
        if (corner == 0) {
            FReport.Figures.SubsonicForXmaxHz = 0;
            FReport.Texts.Subsonic = "It needs no subsonic filter to stay within Xmax";
        } else if (std::ceil(corner) > FGrid.back()) {
            FReport.Figures.SubsonicForXmaxHz = std::numeric_limits<double>::infinity();
            FReport.Texts.Subsonic = "No " + filter + " keeps it within Xmax: lower the power";
        } else {
            FReport.Figures.SubsonicForXmaxHz = Figure(corner);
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
        const TPeak flow = PeakPortFlow(FPerWatt, FGrid, FPoints, power);
        const TExtended diameter = QuietPortDiameter(flow.Value, PortVelocityLimit);
        FReport.Figures.MinPortDiameter = Figure(diameter);
        const TDriverSystem &system = FInputs.System;
        const TExtended shown = std::ceil(diameter * 10) / 10; // cm, as the sentence gives it
        const TPortCut cut = PortToCut(RoundPortShape(shown), system.Fb, system.Vb);
        if (cut.Tunes)
            FReport.Figures.MinPortLength = Figure(PortLengthFor(system.Fb, diameter, system.Vb));
        std::optional<TExtended> velocity;
        if (FPerWatt.HasPortVelocity()) {
            velocity = FPerWatt.FlowsAt(flow.Frequency).PortVelocity * scale;
            FReport.Figures.PeakPortVelocity = Figure(*velocity);
            FReport.Figures.PeakPortVelocityHz = Figure(flow.Frequency);
        }
        if (FInputs.BuiltWithSlot)
            WriteSlot();
        else
            WriteRoundPort(power, shown, cut, velocity, flow.Frequency);
    }

    // shown: the quiet diameter as the sentence gives it, and cut that port; velocity, the
    // sheet's port's peak at peakHz, unset without its diameter.
    void WriteRoundPort(TExtended power, TExtended shown, const TPortCut &cut,
        const std::optional<TExtended> &velocity, TExtended peakHz)
    {
        const TExtended tuning = FInputs.System.Fb;
        const std::string limit = Fixed(PortVelocityLimit, 0) + " m/s";
        std::string sentence = "A round port of " + Fixed(shown, 1) +
            " cm or more keeps the air below " + limit + " at " + Number(power) + " W";
        if (cut.Tunes)
            sentence +=
                ": cut it to " + Fixed(cut.Length, 1) + " cm for " + Fixed(tuning, 1) + " Hz";
        else
            sentence += ", but cannot tune as high as " + Fixed(tuning, 1) + " Hz in this box";
        FReport.Texts.PortSize = sentence;

        if (!velocity)
            return;
        const bool above = *velocity > PortVelocityLimit;
        // Near the limit a whole number could read "17 m/s, below the 17 m/s".
        const int decimals = Fixed(*velocity, 0) + " m/s" == limit ? 1 : 0;
        FReport.Texts.PortVelocity = "Port air peaks at " + Fixed(*velocity, decimals) +
            " m/s at " + Fixed(peakHz, 0) + " Hz" +
            (above ? ": above " + limit + ", the port will be heard"
                   : ", below the " + limit + " where a port is heard");
    }

    // Of the figures as the report holds them; none while the slot's size is unknown.
    void WriteSlot()
    {
        const std::optional<double> &diameter = FReport.Figures.MinPortDiameter;
        const std::optional<double> &speed = FReport.Figures.PeakPortVelocity;
        if (!FInputs.Slot || !diameter || !speed)
            return;
        FReport.Texts.PortVelocity = SlotAirSpeedText(*FInputs.Slot, *speed, *diameter, FSeparator);
        FReport.Texts.PortSize = SlotQuietText(*FInputs.Slot, *diameter, FSeparator);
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
        FReport.Figures.SplInCarAtTuningDb = Figure(atTuning);
        FReport.Figures.MaxSplInCarDb = Figure(loudest.Value + gain);
        FReport.Figures.MaxSplInCarHz = Figure(loudest.Frequency);
        FReport.Texts.Spl = "In the car at " + Number(power) + " W: " + Fixed(atTuning, 1) +
            " dB at the tuning (" + Fixed(tuning, 1) + " Hz), at most " +
            Fixed(loudest.Value + gain, 1) + " dB (at " + Fixed(loudest.Frequency, 0) + " Hz)";
    }

    // The power that reaches Xmax is (Xmax/x₁)² watts, x₁ the highest excursion per watt.
    std::optional<TExtended> ExcursionPowerLimit()
    {
        if (FLimitGrid.empty() || !FInputs.Xmax)
            return std::nullopt;
        return std::pow(*FInputs.Xmax / HighestExcursionPerWatt().Value, 2);
    }

    void WritePower()
    {
        const TDriverSystem &system = FInputs.System;
        const std::optional<TExtended> byExcursion = ExcursionPowerLimit();
        if (byExcursion)
            FReport.Figures.ExcursionPowerLimit = Figure(*byExcursion);
        std::optional<TExtended> byHeat;
        if (FInputs.Pe) {
            byHeat = system.Drivers * *FInputs.Pe;
            FReport.Figures.ThermalPowerLimit = Figure(*byHeat);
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
            FReport.Figures.FirstLimit = TPowerLimit::ConeExcursion;
            sentence =
                "Largest amplifier power: " + watts(largest) + ", where the cone reaches Xmax";
            if (byHeat)
                sentence += "; the " + rating + " allows " + watts(*byHeat);
        } else {
            largest = *byHeat;
            FReport.Figures.FirstLimit = TPowerLimit::ThermalRating;
            sentence = "Largest amplifier power: " + watts(largest) + ", the " + rating +
                "; the cone reaches Xmax at " + watts(*byExcursion);
        }
        if (byExcursion)
            FReport.Figures.LargestPower = Figure(largest);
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
    const TCabin &FCabin;
    std::optional<TPeak> FLoudest;
    std::vector<TExtended> FLimitGrid; // Hz, from LimitSearchLowHz; empty without the cone's data
    std::vector<TExtended> FLimitValues; // the excursion per watt there, mm
    std::optional<TPeak> FHighestExcursion;
    TPowerReport FReport;
};

} // namespace

TExtended SubsonicCornerNeeded(TExtended frequency, TExtended excursion, TExtended xmax, int order)
{
    const TExtended ratio = excursion / xmax;
    return ratio > 1 ? frequency * Root(ratio * ratio - 1, 2 * order) : 0;
}

TExtended QuietPortDiameter(TExtended flow, TExtended limit)
{
    const TExtended area = std::numbers::sqrt2_v<TExtended> * flow / limit;
    return std::sqrt(4 * area / std::numbers::pi_v<TExtended>) * CentimetresPerMetre;
}

std::optional<double> MinPortDiameterFor(
    const TDriverSystem &system, const std::vector<TExtended> &grid)
{
    const TDriverSystemModel perWatt(AtOneWatt(system));
    if (!perWatt.HasSpl() || !system.Power || !(system.Fb > 0))
        return std::nullopt;
    const TPeak flow = PeakPortFlow(perWatt, grid, perWatt.Along(grid), *system.Power);
    return Figure(QuietPortDiameter(flow.Value, PortVelocityLimit));
}

TPowerReport ComputePowerReport(const TPowerInputs &inputs, const std::vector<TExtended> &grid,
    const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
    char separator)
{
    return TReportWriter(inputs, grid, atOneWatt, cabinGains, separator).Write();
}
