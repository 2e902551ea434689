#include "fit/fit_search.h"

#include "design/design.h"
#include "fit/box_fit_check.h"
#include "fit/bracketed_limits.h"
#include "fit/fit_inputs.h"
#include "response/cabin_gain.h"
#include "response/in_car_f3.h"
#include "response/power_figures.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/sealed_box.h"
#include "response/sealed_response.h"
#include "response/slot_size.h"
#include "response/vented_box.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr TExtended DownRatio = 0.501187233627272285115L; // -3 dB, 10^-0.3, as a power ratio
constexpr TExtended PeakStepsPerOctave = 24;
// A bound's search starts this far above the last one found, the curves being smooth in the
// tuning: from the top of the range only when the level is down already there.
constexpr TExtended BoundHeadroom = 1.1L;
constexpr int BoundHalvings = 16; // the bounds only order the tunings

// A whole number of steps of 1/perUnit, as the double the sheet reads back from its text: the
// box written into the design is the box checked, and its figures are the response window's.
TExtended AsWritten(TExtended steps, double perUnit)
{
    return static_cast<double>(steps) / perUnit;
}

// Rounded to hundredths.
std::vector<TExtended> LogSpaced(TExtended low, TExtended high, int count)
{
    std::vector<TExtended> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values.push_back(AsWritten(
            std::round(low * std::pow(high / low, TExtended(i) / (count - 1)) * 100), 100));
    return values;
}

// The values between those beside values[i] (itself where it has none on a side), log-spaced.
std::vector<TExtended> LogSpacedAround(
    const std::vector<TExtended> &values, std::size_t i, int count)
{
    return LogSpaced(values[i == 0 ? 0 : i - 1], values[std::min(i + 1, values.size() - 1)], count);
}

// Rounded up to the tenth: a port a hair wider is quieter, a filter a hair higher safer.
TExtended TenthUp(TExtended value)
{
    return AsWritten(std::ceil(value * 10), 10);
}

// What the searches share: the inputs, the cabin and the build's check.
class TSearcher {
public:
    TSearcher(const TDesign &design, const TFitInputs &inputs, const TFitRequest &request,
        const TFitGrid &grid)
        : FInputs(inputs), FRequest(request), FGrid(grid), FSettings(ReadResponseSettings(design)),
          FCabin(CabinOf(FSettings)), FCheck(design, request)
    {
        for (const TExtended f : ResponseGrid())
            FCabinGains.push_back(FCabin.Db(f));
        const TExtended vasEff = inputs.System.Drivers * inputs.System.Vas;
        FSmallest = vasEff / FitSmallestAlpha;
        FLargest = vasEff * FitLargestShareOfVas;
        if (const std::optional<double> inside = FCheck.SpaceInsideLitres())
            FLargest = std::min(FLargest, static_cast<TExtended>(*inside));
    }

    TFitSearch Ported()
    {
        TFitSearch search;
        if (!(FLargest > FSmallest))
            return search;
        const std::vector<TExtended> volumes = LogSpaced(FSmallest, FLargest, FGrid.Volumes);
        const std::vector<TExtended> tunings = LogSpaced(ResponseLowHz,
            std::min(FitHighestTuningOverFs * FInputs.System.Fs, ResponseHighHz / 2),
            FGrid.Tunings);
        std::size_t bestVolume = 0;
        std::vector<TFitBox> coarse;
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            std::optional<TFitBox> box = BestPorted(volumes[i], tunings, search);
            if (!box)
                continue;
            search.TradeOff.push_back({ static_cast<double>(box->NetVolume),
                static_cast<double>(box->F3InCar.Frequency) });
            if (Better(*box, search.Best)) {
                search.Best = *box;
                bestVolume = i;
            }
            coarse.push_back(std::move(*box));
        }
        if (!search.Best)
            return search;
        std::vector<TFitBox> found = std::move(coarse);
        if (!FGrid.Refined) {
            search.Best = BestVerified(found, search);
            return search;
        }
        // Finer between the best's neighbours, in volume and in tuning.
        const TExtended tuning = search.Best->Tuning;
        const auto at = std::lower_bound(tunings.begin(), tunings.end(), tuning);
        const std::size_t t = static_cast<std::size_t>(at - tunings.begin());
        const std::vector<TExtended> fine = LogSpacedAround(tunings, t, FitRefineSteps);
        for (const TExtended volume : LogSpacedAround(volumes, bestVolume, FitRefineSteps))
            if (std::optional<TFitBox> box = BestPorted(volume, fine, search))
                found.push_back(std::move(*box));
        search.Best = BestVerified(found, search);
        return search;
    }

    TFitSearch Sealed()
    {
        TFitSearch search;
        if (!(FLargest > FSmallest))
            return search;
        const std::vector<TExtended> volumes = LogSpaced(FSmallest, FLargest, FGrid.Volumes);
        std::size_t bestVolume = 0;
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            std::optional<TFitBox> box = SealedBox(volumes[i], search);
            if (!box)
                continue;
            search.TradeOff.push_back({ static_cast<double>(box->NetVolume),
                static_cast<double>(box->F3InCar.Frequency) });
            if (Better(*box, search.Best)) {
                search.Best = std::move(box);
                bestVolume = i;
            }
        }
        if (!search.Best || !FGrid.Refined)
            return search;
        for (const TExtended volume : LogSpacedAround(volumes, bestVolume, FitRefineSteps))
            if (std::optional<TFitBox> box = SealedBox(volume, search);
                box && Better(*box, search.Best))
                search.Best = std::move(box);
        return search;
    }

private:
    static bool Better(const TFitBox &box, const std::optional<TFitBox> &best)
    {
        if (!best)
            return true;
        const TExtended f3 = box.F3InCar.Frequency;
        const TExtended bestF3 = best->F3InCar.Frequency;
        if (std::fabs(f3 - bestF3) <= FitF3TieHz)
            return box.NetVolume < best->NetVolume;
        return f3 < bestF3;
    }

    TDriverSystem SystemFor(TExtended volume, TExtended tuning) const
    {
        TDriverSystem system = FInputs.System;
        system.Vb = volume;
        system.Fb = tuning;
        return system;
    }

    // The in-car F3 that ranks the boxes: of a level (a power ratio relative to the passband),
    // the filter's gain and the cabin's added, looked for from high down. A shortcut of InCarF3,
    // which works out every F3 a box found shows.
    template<typename TLevel>
    TF3 RankingF3(const TLevel &level, const TDriverSystemModel *filter,
        TExtended high = ResponseHighHz, int halvings = F3FullHalvings) const
    {
        const auto down = [&](TExtended f) {
            TExtended ratio = level(f) * FCabin.Ratio(f);
            if (filter) {
                const TExtended gain = filter->FilterGain(f);
                ratio *= gain * gain;
            }
            return ratio < DownRatio;
        };
        const TF3 f3 = FindF3Where(down, ResponseLowHz, high, halvings);
        if (f3.Kind == TF3Kind::AboveRange && high < ResponseHighHz)
            return FindF3Where(down, ResponseLowHz, ResponseHighHz, halvings);
        return f3;
    }

    TExtended XmaxPerWatt() const
    {
        return FInputs.Xmax * FRequest.Limits.XmaxScale / std::sqrt(*FInputs.System.Power);
    }

    int FilterOrder() const { return FRequest.SubsonicOrder == 0 ? 4 : FRequest.SubsonicOrder; }

    // The filter that keeps the cone within Xmax, as low as it can be, from the corner it needs
    // (0: none); none when the request allows none and the cone needs one, or when no corner does.
    std::optional<TSubsonicFilter> FilterFor(TExtended corner) const
    {
        if (corner == 0)
            return TSubsonicFilter {};
        if (FRequest.SubsonicOrder == 0 || !std::isfinite(corner))
            return std::nullopt;
        return TSubsonicFilter { FRequest.SubsonicOrder, TenthUp(corner) };
    }

    // The port that keeps the air at or below the limit for the round port that peaks at 17 m/s
    // (cm): the round one, or the slot of the same area.
    std::optional<TPortShape> QuietPort(TExtended diameterAt17) const
    {
        const TExtended diameter =
            TenthUp(diameterAt17 * std::sqrt(PortVelocityLimit / FRequest.Limits.PortVelocity));
        if (FRequest.Port == TFitPort::Round)
            return RoundPortShape(diameter);
        // The request's gap, raised where the slot would be flatter than a slot may be.
        const TExtended area = PortArea(RoundPortShape(diameter));
        const TExtended gap =
            std::max(FRequest.SlotHeight, TenthUp(std::sqrt(area / MostSlotAspect)));
        return SlotPortShape(TenthUp(area / gap), gap);
    }

    TExtended SplInCar(const TDriverSystem &system) const
    {
        return TDriverSystemModel(system).SplAt(SealedSplHz) + FCabin.Db(SealedSplHz);
    }

    static TVentedBox BoxOf(const TDriverSystem &system)
    {
        return { system.Fs, system.Qts, system.Drivers * system.Vas, system.Vb, system.Fb,
            system.QL };
    }

    // The box again with the power report's own figures, each kept where it asks more than the
    // search's (a wider port, a higher filter): the figures a builder acts on are the report's or
    // safer. None when the box then fails.
    std::optional<TFitBox> Verified(const TFitBox &box) const
    {
        TDriverSystem system = SystemFor(box.NetVolume, box.Tuning);
        TDriverSystem perWatt = system;
        perWatt.Power = 1;
        const TPowerReport report = ComputePowerReport(
            FitPowerInputs(
                system, FInputs.Xmax * FRequest.Limits.XmaxScale, FilterOrder(), FSettings),
            ResponseGrid(), TDriverSystemModel(perWatt).Along(ResponseGrid()), FCabinGains, '.');
        const TPowerFigures &figures = report.Figures;
        if (!figures.MinPortDiameter || !figures.SubsonicForXmaxHz)
            return std::nullopt;
        const TExtended reported = FRequest.SubsonicOrder == 0 && figures.XmaxBands.empty()
            ? 0
            : static_cast<TExtended>(*figures.SubsonicForXmaxHz);
        const std::optional<TSubsonicFilter> filter =
            FilterFor(std::max(reported, box.Subsonic.Frequency));
        std::optional<TPortShape> port =
            QuietPort(static_cast<TExtended>(*figures.MinPortDiameter));
        if (!filter || !port)
            return std::nullopt;
        if (PortArea(*port) < PortArea(box.Port))
            port = box.Port;
        if (filter->Frequency == box.Subsonic.Frequency && filter->Order == box.Subsonic.Order &&
            port->Width == box.Port.Width && port->Height == box.Port.Height)
            return box;
        TFitBox safer = box;
        safer.Port = *port;
        safer.Cut = PortToCut(*port, box.Tuning, box.NetVolume);
        if (!safer.Cut.Tunes)
            return std::nullopt;
        std::optional<TFittedBuild> build = FCheck.Ported(box.NetVolume, box.Tuning, *port);
        if (!build)
            return std::nullopt;
        safer.Plan = std::move(build->Plan);
        safer.FixedSides = build->FixedSides;
        safer.Subsonic = *filter;
        system.Subsonic = *filter;
        safer.F3InCar = ShownF3(safer);
        safer.SplInCarAt30Hz = SplInCar(system);
        return safer;
    }

    // The in-car F3 the windows show of the ported box with its filter.
    TF3 ShownF3(const TFitBox &box) const
    {
        const TVentedBoxResponse response(BoxOf(SystemFor(box.NetVolume, box.Tuning)));
        return InCarF3(
            [&response](TExtended f) { return response.PowerRatio(f); }, FCabin, box.Subsonic);
    }

    // The best of the boxes found that the power report confirms: tried from the lowest F3 up.
    std::optional<TFitBox> BestVerified(std::vector<TFitBox> &found, TFitSearch &search) const
    {
        std::sort(found.begin(), found.end(), [](const TFitBox &a, const TFitBox &b) {
            return a.F3InCar.Frequency < b.F3InCar.Frequency;
        });
        std::optional<TFitBox> best;
        for (const TFitBox &box : found) {
            if (best && box.F3InCar.Frequency > best->F3InCar.Frequency + FitF3TieHz)
                break;
            if (best && !(box.NetVolume < best->NetVolume))
                continue;
            ++search.Checked;
            if (std::optional<TFitBox> verified = Verified(box);
                verified && Better(*verified, best))
                best = std::move(verified);
        }
        return best;
    }

    // A port the box of one volume could not hold: any as wide and as long fails too.
    struct TFailedPort {
        TExtended Area;
        TExtended Length;
    };

    // The lowest in-car F3 of the volume over the tunings, or none. The F3 without the filter
    // bounds the F3 with it from below: the tunings are tried from the lowest bound up, until
    // a box found is as low as the next bound.
    std::optional<TFitBox> BestPorted(
        TExtended volume, const std::vector<TExtended> &tunings, TFitSearch &search) const
    {
        std::vector<TExtended> bounds;
        bounds.reserve(tunings.size());
        TExtended high = ResponseHighHz;
        for (const TExtended tuning : tunings) {
            const TVentedBoxResponse box(BoxOf(SystemFor(volume, tuning)));
            const TF3 f3 = RankingF3(
                [&box](TExtended f) { return box.PowerRatio(f); }, nullptr, high, BoundHalvings);
            bounds.push_back(f3.Frequency);
            high = std::min(ResponseHighHz, f3.Frequency * BoundHeadroom);
        }
        search.Candidates += static_cast<long>(tunings.size());
        std::vector<std::size_t> order(tunings.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
            [&bounds](std::size_t a, std::size_t b) { return bounds[a] < bounds[b]; });
        std::optional<TFitBox> best;
        std::vector<TFailedPort> failed;
        for (const std::size_t i : order) {
            if (best && bounds[i] >= best->F3InCar.Frequency)
                break;
            std::optional<TFitBox> box = CheckPorted(volume, tunings[i], best, failed, search);
            if (box)
                best = std::move(box);
        }
        if (best)
            best->F3InCar = ShownF3(*best);
        return best;
    }

    // The box of volume and tuning when it meets every limit and is lower than best.
    std::optional<TFitBox> CheckPorted(TExtended volume, TExtended tuning,
        const std::optional<TFitBox> &best, std::vector<TFailedPort> &failed,
        TFitSearch &search) const
    {
        TDriverSystem system = SystemFor(volume, tuning);
        const TVentedBoxResponse response(BoxOf(system));
        const TExtended peak =
            HighestAlong([&response](TExtended f) { return response.PowerRatio(f); },
                std::max(ResponseLowHz, tuning / 2), ResponseHighHz, PeakStepsPerOctave);
        if (10 * std::log10(peak) > FRequest.Limits.PeakDb)
            return std::nullopt;
        ++search.Checked;
        TDriverSystem perWattSystem = system;
        perWattSystem.Power = 1;
        const TDriverSystemModel perWatt(perWattSystem);
        const TExtended flow = PeakPortFlow(perWatt, tuning) * std::sqrt(*system.Power);
        const std::optional<TPortShape> port =
            QuietPort(QuietPortDiameter(flow, PortVelocityLimit));
        if (!port)
            return std::nullopt;
        const TPortCut cut = PortToCut(*port, tuning, volume);
        if (!cut.Tunes)
            return std::nullopt;
        if (!FCheck.CouldHoldPort(*port, tuning, volume, cut.Length))
            return std::nullopt;
        const TExtended area = PortArea(*port);
        for (const TFailedPort &known : failed)
            if (area >= known.Area && cut.Length >= known.Length)
                return std::nullopt;
        const std::optional<TSubsonicFilter> filter =
            FilterFor(SubsonicCornerFor(perWatt, XmaxPerWatt(), FilterOrder()));
        if (!filter)
            return std::nullopt;
        system.Subsonic = *filter;
        const TDriverSystemModel filtered(system);
        TFitBox box;
        box.F3InCar = RankingF3([&response](TExtended f) { return response.PowerRatio(f); },
            filter->Order ? &filtered : nullptr);
        if (best && !(box.F3InCar.Frequency < best->F3InCar.Frequency))
            return std::nullopt;
        std::optional<TFittedBuild> build = FCheck.Ported(volume, tuning, *port);
        if (!build) {
            if (!port->Slot) // a slot as wide as the inside needs no side wall: no order
                failed.push_back({ area, cut.Length });
            return std::nullopt;
        }
        box.NetVolume = volume;
        box.Tuning = tuning;
        box.Subsonic = *filter;
        box.Port = *port;
        box.Cut = cut;
        box.SplInCarAt30Hz = SplInCar(system);
        box.Plan = std::move(build->Plan);
        box.FixedSides = build->FixedSides;
        return box;
    }

    std::optional<TFitBox> SealedBox(TExtended volume, TFitSearch &search) const
    {
        ++search.Candidates;
        const TDriverSystem &driver = FInputs.System;
        const TSealedBox sealed { driver.Fs, driver.Qts, driver.Drivers * driver.Vas, volume };
        if (SealedPeakDb(sealed) > FRequest.Limits.PeakDb)
            return std::nullopt;
        ++search.Checked;
        TDriverSystem system = SealedSystem(driver, volume);
        TDriverSystem perWattSystem = system;
        perWattSystem.Power = 1;
        const std::optional<TSubsonicFilter> filter = FilterFor(
            SubsonicCornerFor(TDriverSystemModel(perWattSystem), XmaxPerWatt(), FilterOrder()));
        if (!filter)
            return std::nullopt;
        std::optional<TFittedBuild> build = FCheck.Sealed(volume);
        if (!build)
            return std::nullopt;
        system.Subsonic = *filter;
        const TSealedInCar inCar = SealedInCar(system, volume, FCabin);
        if (!inCar.SplDb)
            return std::nullopt;
        TFitBox box;
        box.NetVolume = volume;
        box.F3InCar = inCar.F3;
        box.Subsonic = *filter;
        box.SplInCarAt30Hz = *inCar.SplDb;
        box.Plan = std::move(build->Plan);
        box.FixedSides = build->FixedSides;
        return box;
    }

    const TFitInputs &FInputs;
    const TFitRequest &FRequest;
    TFitGrid FGrid;
    TResponseSettings FSettings;
    TCabin FCabin; // the car's gain over free space, as every in-car figure adds it
    TBoxFitCheck FCheck;
    std::vector<TExtended> FCabinGains;
    TExtended FSmallest = 0;
    TExtended FLargest = 0;
};

} // namespace

TFitSearch SearchPorted(const TDesign &design, const TFitInputs &inputs, const TFitRequest &request,
    const TFitGrid &grid)
{
    return TSearcher(design, inputs, request, grid).Ported();
}

TFitSearch SearchSealed(const TDesign &design, const TFitInputs &inputs, const TFitRequest &request,
    const TFitGrid &grid)
{
    return TSearcher(design, inputs, request, grid).Sealed();
}
