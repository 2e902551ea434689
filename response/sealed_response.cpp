/*
 * Computes a sealed box's figures, summary text and chart points for the same drivers as the
 * ported design. Two models work side by side: TSealedBoxResponse gives the relative level and the
 * F3, and TDriverSystemModel, fed by SealedSystem, gives SPL, excursion, group delay and
 * impedance. SealedFigures builds on SealedInCar and leaves unset what the model lacks inputs for;
 * SealedFiguresText then leaves out the parts that are unset. SealedCurve runs both models over
 * the shared grid.
 */
#include "response/sealed_response.h"

#include "response/cabin.h"
#include "response/in_car_f3.h"
#include "response/response_texts.h"
#include "response/sealed_box.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

TSealedBox BoxOf(const TDriverSystem &system, TExtended vb)
{
    // Identical drivers share one Fs and Qts, while their Vas adds up: two of 60 l count as 120 l.
    return { system.Fs, system.Qts, system.Drivers * system.Vas, vb };
}

// The grid's largest excursion, refined between its neighbours by golden sections on the log of
// the frequency: with a subsonic filter the peak lies between two points.
std::pair<TExtended, TExtended> PeakExcursion(const TDriverSystemModel &model)
{
    const std::vector<TExtended> &grid = ResponseGrid();
    const auto excursion = [&model](TExtended f) { return model.FlowsAt(f).ExcursionMm; };
    // If no excursion exceeds zero, the peak stays 0 at the grid's first point.
    std::size_t largest = 0;
    TExtended peak = 0;
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (const TExtended x = excursion(grid[i]); x > peak) {
            peak = x;
            largest = i;
        }
    // At either end of the grid the missing neighbour is replaced by the end point itself, so the
    // search stays within the plotted range.
    TExtended low = std::log(grid[largest == 0 ? 0 : largest - 1]);
    TExtended high = std::log(grid[std::min(largest + 1, grid.size() - 1)]);
    const TExtended golden = (std::sqrt(5.0L) - 1) / 2;
    // Each step keeps about 0.618 of the interval, so 60 steps shrink it to some 3·10⁻¹³ of its
    // width. The half dropped lies beyond the lower of the two probes, which assumes a single peak
    // between the neighbours.
    for (int i = 0; i < 60; ++i) {
        const TExtended left = high - golden * (high - low);
        const TExtended right = low + golden * (high - low);
        if (excursion(std::exp(left)) < excursion(std::exp(right)))
            low = left;
        else
            high = right;
    }
    const TExtended at = std::exp((low + high) / 2);
    // The refined point is taken only if it beats the grid, so the result is never below the
    // largest excursion found there.
    if (excursion(at) > peak)
        return { excursion(at), at };
    return { peak, grid[largest] };
}

} // namespace

TSealedInCar SealedInCar(const TDriverSystem &system, TExtended vb, const TCabin &cabin)
{
    const TSealedBoxResponse level(BoxOf(system, vb));
    TSealedInCar inCar;
    inCar.F3 =
        InCarF3([&level](TExtended f) { return level.PowerRatio(f); }, cabin, system.Subsonic);
    const TDriverSystemModel model(SealedSystem(system, vb));
    // The cabin's gain is in decibels and so is added. Without the SPL's inputs SplDb stays unset,
    // which SealedFigures takes as its sign to stop early.
    if (model.HasSpl())
        inCar.SplDb = model.SplAt(SealedSplHz) + cabin.Db(SealedSplHz);
    return inCar;
}

TSealedFigures SealedFigures(
    const TDriverSystem &system, TExtended vb, const TResponseSettings &settings)
{
    const TSealedBox box = BoxOf(system, vb);
    const TSealedBoxResponse level(box);
    const TCabin cabin = CabinOf(settings);
    TSealedFigures figures;
    figures.Volume = static_cast<double>(vb);
    figures.Qtc = static_cast<double>(SealedQtc(box));
    figures.Fc = static_cast<double>(SealedFc(box));
    figures.F3FreeSpace = SealedF3FreeSpace(level);
    const TSealedInCar inCar = SealedInCar(system, vb, cabin);
    // inCar.F3 already includes the system's filter. With Order 0 it is also the unfiltered
    // figure; otherwise a second search with an empty filter supplies that one, and the first
    // result becomes the filtered F3.
    if (system.Subsonic.Order == 0) {
        figures.F3InCar = inCar.F3;
    } else {
        figures.F3InCar = InCarF3(
            [&level](TExtended f) { return level.PowerRatio(f); }, cabin, TSubsonicFilter {});
        figures.F3InCarFiltered = inCar.F3;
    }
    // Power, SPL and excursion are given together or not at all: without the SPL the excursion is
    // left out as well, even if the model could give it.
    if (!inCar.SplDb)
        return figures;
    figures.Power = static_cast<double>(*system.Power);
    figures.SplInCarDb = static_cast<double>(*inCar.SplDb);
    const TDriverSystemModel model(SealedSystem(system, vb));
    if (model.HasExcursion()) {
        const auto [peak, at] = PeakExcursion(model);
        figures.PeakExcursionMm = static_cast<double>(peak);
        figures.PeakExcursionHz = static_cast<double>(at);
        if (settings.Xmax)
            figures.Xmax = static_cast<double>(*settings.Xmax);
    }
    return figures;
}

std::string SealedName(TExtended vb, char separator)
{
    return "Sealed " + FormatFixed(vb, 1, separator) + " l";
}

std::string SealedFiguresText(const TSealedFigures &figures, char separator)
{
    std::string text = SealedName(figures.Volume, separator) + " (Qtc " +
        FormatFixed(figures.Qtc, 2, separator) + "): F3 in the car " +
        F3Figure(figures.F3InCar, separator);
    if (figures.F3InCarFiltered)
        text += ", " + WithTheSubsonicFilter(*figures.F3InCarFiltered, separator);
    // SealedFigures sets Power and SplInCarDb together, so Power alone decides here whether the
    // SPL can be read at the end.
    if (!figures.Power)
        return text;
    text += "; at " + FormatGeneralNumber(*figures.Power, separator) + " W ";
    if (figures.PeakExcursionMm) {
        text += FormatFixed(*figures.PeakExcursionMm, 1, separator) + " mm peak";
        if (figures.Xmax) {
            const std::string xmax =
                "Xmax " + FormatGeneralNumber(*figures.Xmax, separator) + " mm";
            // An excursion exactly at Xmax still counts as within it: 12 mm against 12 mm gives
            // the bracketed form.
            text +=
                *figures.PeakExcursionMm > *figures.Xmax ? ", above " + xmax : " (" + xmax + ")";
        }
        text += ", ";
    }
    return text + FormatFixed(*figures.SplInCarDb, 1, separator) + " dB at " +
        FormatFixed(SealedSplHz, 0, separator) + " Hz in the car";
}

std::vector<TCurvePoint> SealedCurve(
    const TDriverSystem &system, TExtended vb, const TResponseSettings &settings)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const std::vector<TExtended> &grid = ResponseGrid();
    const TSealedBoxResponse level(BoxOf(system, vb));
    const TCabin cabin = CabinOf(settings);
    const TDriverSystemModel model(SealedSystem(system, vb));
    // Points and grid are matched by index in the loop below, so both must keep the same order and
    // length.
    const std::vector<TSystemPoint> points = model.Along(grid);
    const auto valueIf = [](bool has, TExtended value) {
        return has ? static_cast<double>(value) : none;
    };
    std::vector<TCurvePoint> curve;
    curve.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const TExtended f = grid[i];
        const TExtended gain = cabin.Db(f);
        const TExtended freeSpace = level.LevelDb(f);
        const TSystemPoint &point = points[i];
        // The values are positional and must follow the field order of TCurvePoint; the bare none
        // stands in the place of the port's air.
        curve.push_back({ static_cast<double>(f), static_cast<double>(freeSpace),
            static_cast<double>(freeSpace + gain), valueIf(model.HasSpl(), point.SplDb),
            valueIf(model.HasSpl(), point.SplDb + gain),
            valueIf(model.HasExcursion(), point.ExcursionMm), none,
            static_cast<double>(point.GroupDelayMs),
            valueIf(model.HasImpedance(), point.ImpedanceOhm) });
    }
    return curve;
}
