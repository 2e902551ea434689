/*
 * Works out the curves, markers, figures and sentences of a response from the sheet and the
 * settings. ComputeResponse reads the inputs, stops with a note when a needed one is bad, and
 * otherwise fills one driver system that feeds the curves, the power report and the F3 searches.
 * The system is modelled at 1 W and those points are scaled to the amplifier's power. Points and
 * cabin gains are matched to the frequency grid by index, so they must be made from the same grid.
 * A slot has to be sized before the model runs, because it sets the port diameter.
 */
#include "response/response_model.h"

#include "response/cabin.h"
#include "response/driver_system.h"
#include "response/in_car_f3.h"
#include "response/port_advice.h"
#include "response/port_to_cut.h"
#include "response/port_tuning.h"
#include "response/response_texts.h"
#include "response/sheet_inputs.h"
#include "response/slot_size.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr std::string_view Purpose = "to see the response";

// For the plot's markers, which are doubles; Value below keeps the extended type for the
// calculation.
std::optional<double> Marker(const TSheetNumber &number)
{
    if (number.Fault != TInputFault::None)
        return std::nullopt;
    return number.Value;
}

std::optional<TExtended> Value(const TSheetNumber &number)
{
    return number.Fault == TInputFault::None ? std::optional<TExtended>(number.Value)
                                             : std::nullopt;
}

// The first input in sheet order that stops the curve, if any.
const TSheetNumber *FirstProblem(std::initializer_list<const TSheetNumber *> inputs)
{
    for (const TSheetNumber *input : inputs)
        if (input->Fault != TInputFault::None)
            return input;
    return nullptr;
}

std::vector<TExtended> LogSpacedGrid()
{
    std::vector<TExtended> grid;
    grid.reserve(ResponsePointCount);
    // Equal steps in the logarithm: each point is exp(ln(20) / 200), about 1.015 times the one
    // before, so index 100 lies at 10 · √20, about 44.7 Hz. The last point is set directly because
    // the logarithm and exponential may round to slightly off 200.
    const TExtended span = std::log(ResponseHighHz / ResponseLowHz);
    for (int i = 0; i < ResponsePointCount; ++i)
        grid.push_back(i + 1 == ResponsePointCount
                ? ResponseHighHz
                : ResponseLowHz * std::exp(span * i / (ResponsePointCount - 1)));
    return grid;
}

std::string SettingsProblem(const TResponseSettings &settings)
{
    // The comparisons are negated so that a NaN fails them too. The corner and the limit are
    // checked only without a measured cabin, since CabinOf does not use them when there is one.
    if (!(settings.QL > 0) || (!settings.MeasuredCabin && !(settings.CabinCorner > 0)))
        return "QL and ft must be above zero to see the response";
    if (!settings.MeasuredCabin &&
        !(settings.CabinGainLimit >= 0 && settings.CabinGainLimit <= CabinGainLimitMaxDb))
        return "The cabin gain limit must be 0 to " + FormatFixed(CabinGainLimitMaxDb, 0, '.') +
            " dB to see the response";
    return {};
}

// The drivers, their drive and the box's losses; the box's own numbers come from the sheet.
TDriverSystem SystemOf(const TDesignSheet &sheet, const TResponseSettings &settings)
{
    TDriverSystem system;
    // The list index counts from 0, so index 1 means two drivers; an index of -1 gives 0, which is
    // raised to one driver.
    system.Drivers = std::max(1, sheet.SelectedIndex(TField::ComboBoxElements) + 1);
    system.QL = settings.QL;
    system.Qes = settings.Qes;
    system.Re = settings.Re;
    system.Sd = settings.Sd;
    system.Power = settings.Power;
    if (settings.SubsonicHz)
        system.Subsonic = { settings.SubsonicOrder, *settings.SubsonicHz };
    return system;
}

// The normalised levels are the box's own: N drivers act as one with N·Vas.
TVentedBox BoxOf(const TDriverSystem &system)
{
    // Two drivers with a Vas of 30 each enter as 60, while Fs and Qts stay those of one driver.
    // The values are matched by position, so their order must follow TVentedBox.
    return { system.Fs, system.Qts, system.Drivers * system.Vas, system.Vb, system.Fb, system.QL };
}

// Works on a copy, so the caller's system keeps its own power. The power is set even when the
// amplifier's is unknown, because group delay and impedance are taken from these points as well.
TDriverSystem AtOneWatt(TDriverSystem system)
{
    system.Power = 1;
    return system;
}

// The cabin's gain at each frequency of grid, the same for every tuning.
std::vector<TExtended> CabinGainsAlong(const std::vector<TExtended> &grid, const TCabin &cabin)
{
    std::vector<TExtended> gains;
    gains.reserve(grid.size());
    for (const TExtended f : grid)
        gains.push_back(cabin.Db(f));
    return gains;
}

// The curves for one tuning, from the system's points at 1 W along grid and the cabin's gains
// there. Doubles from here: the points go to the plot and the clipboard.
std::vector<TCurvePoint> CurveFor(const TDriverSystem &system,
    const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
    const std::vector<TExtended> &grid)
{
    const TVentedBoxResponse box(BoxOf(system));
    // SPL needs both Qes and the amplifier's power. Without them the factor below is a mere 1 that
    // is not applied, and the point's power-dependent values keep their defaults.
    const bool hasPower = system.Qes && system.Power;
    const TPowerScale atPower(hasPower ? *system.Power : 1);
    std::vector<TCurvePoint> curve;
    curve.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const TExtended f = grid[i];
        const TExtended gain = cabinGains[i];
        const TExtended level = box.LevelDb(f);
        TCurvePoint point { static_cast<double>(f), static_cast<double>(level),
            static_cast<double>(level + gain) };
        // Taken straight from the 1 W points: in this linear model neither value changes with the
        // power.
        point.GroupDelayMs = static_cast<double>(atOneWatt[i].GroupDelayMs);
        point.ImpedanceOhm = static_cast<double>(atOneWatt[i].ImpedanceOhm);
        if (hasPower) {
            // Excursion and port velocity are copied here whether or not the inputs behind them
            // are set; the response's Has flags tell a reader which ones mean something.
            const TSystemPoint driven = atPower(atOneWatt[i]);
            point.SplDb = static_cast<double>(driven.SplDb);
            // Both are in dB, so the gain is added: 90 dB with a cabin gain of 6 dB gives 96 dB.
            point.SplInCarDb = static_cast<double>(driven.SplDb + gain);
            point.ExcursionMm = static_cast<double>(driven.ExcursionMm);
            point.PortVelocity = static_cast<double>(driven.PortVelocity);
        }
        curve.push_back(point);
    }
    return curve;
}

TPowerInputs PowerInputsOf(const TDriverSystem &system, const TResponseSettings &settings,
    const TCabin &cabin, const std::optional<TPortShape> &slot)
{
    return { system, settings.Xmax, settings.Pe, settings.SubsonicOrder, cabin, settings.Slot,
        slot };
}

// The bands of the plotted frequencies where the measured cabin holds an end, and the note.
void SayTheHeldEnds(TResponse &response, const TCabin &cabin, char separator)
{
    const std::optional<std::pair<double, double>> range = cabin.MeasuredRange();
    if (!range)
        return;
    const double low = static_cast<double>(ResponseLowHz);
    const double high = static_cast<double>(ResponseHighHz);
    // A cabin measured from 20 to 120 Hz gives the bands 10 to 20 and 120 to 200 Hz. The min and
    // max keep a band inside the plot when the measurement lies wholly outside it: one from 250 to
    // 400 Hz gives the single band 10 to 200 Hz, and so does one from 2 to 5 Hz.
    if (range->first > low)
        response.CabinHeldBands.emplace_back(low, std::min(range->first, high));
    if (range->second < high)
        response.CabinHeldBands.emplace_back(std::max(range->second, low), high);
    if (!response.CabinHeldBands.empty())
        response.CabinHeldNote = "The measured cabin covers " +
            FormatGeneralNumber(range->first, separator) + " to " +
            FormatGeneralNumber(range->second, separator) +
            " Hz: in the shaded frequencies its level at the nearer end is held";
}

// The slot the box is built with, in place of the sheet's round port: the system's port is the
// slot's equivalent diameter, so the curves' air speed is the slot's. Its default width needs the
// air the port moves, which does not depend on the port.
std::optional<TPortShape> BuildTheSlot(
    TDriverSystem &system, const TResponseSettings &settings, const std::vector<TExtended> &grid)
{
    // Cleared before anything else, so that a slot without a height does not leave the round
    // port's diameter in the system and draw an air speed for a port that is not built.
    system.PortDiameter.reset();
    if (!settings.SlotHeight)
        return std::nullopt;
    std::optional<double> minPortDiameter;
    // The search for the smallest port diameter is needed only when SlotShapeFor has to choose the
    // width itself. It uses the system, so the driver values and the box must be filled in by now.
    if (!settings.SlotWidth)
        minPortDiameter = MinPortDiameterFor(system, grid);
    const TPortShape slot =
        SlotShapeFor(settings.SlotWidth, *settings.SlotHeight, system.Vb, minPortDiameter);
    system.PortDiameter = EquivalentDiameter(slot);
    return slot;
}

// The port check of the slot the box is built with; none: its height is missing.
std::string SlotCheckText(
    const std::optional<TPortShape> &slot, const TDriverSystem &system, char separator)
{
    if (!slot)
        return "Enter the slot height to check the slot";
    return SlotCutText(*slot, system.Fb, system.Vb, separator);
}

} // namespace

TCabin CabinOf(const TResponseSettings &settings)
{
    if (settings.MeasuredCabin)
        return TCabin(std::make_shared<const TMeasuredGain>(*settings.MeasuredCabin));
    return TCabin(settings.CabinCorner, settings.CabinGainLimit);
}

// Worked out on the first call and only read after that (a function's static is initialised
// once, also with several threads).
const std::vector<TExtended> &ResponseGrid()
{
    static const std::vector<TExtended> grid = LogSpacedGrid();
    return grid;
}

TResponse ComputeResponse(const TDesignSheet &sheet, const TResponseSettings &settings)
{
    using enum TField;
    const char separator = sheet.DecimalSeparator();
    const TSheetNumber vas = ReadSheetNumber(sheet, EditVas);
    const TSheetNumber fs = ReadSheetNumber(sheet, EditFs);
    const TSheetNumber qts = ReadSheetNumber(sheet, EditQts);
    const TSheetNumber netVolume = ReadSheetNumber(sheet, EditNetVolume);
    const TSheetNumber fc = ReadSheetNumber(sheet, EditFc);
    const TSheetNumber target = ReadSheetNumber(sheet, EditF3dB);
    const TSheetNumber diameter = ReadSheetNumber(sheet, EditPortDiameter);
    const TSheetNumber length = ReadSheetNumber(sheet, EditPortLength);

    TResponse response;
    // Set ahead of the early returns, so the markers, the target sentence and the input notes are
    // there even when no curve can be drawn.
    response.TargetMarker = Marker(target);
    response.FcMarker = Marker(fc);
    response.TargetText = TargetSentence(target, separator);
    // A slot's check needs the curve's inputs (its default width the air it moves): below.
    if (!settings.Slot)
        response.PortText = PortAdvice(sheet);
    response.InputNotes = settings.Problems;
    // The order of this list decides which problem is told: with both Vas and Fc unreadable, the
    // note names Vas. The port's diameter and length are not in it, since the level curves do
    // without them.
    if (const TSheetNumber *problem = FirstProblem({ &vas, &fs, &qts, &netVolume, &fc })) {
        response.Note = ProblemSentence(*problem, Purpose);
        return response;
    }
    if (const std::string problem = SettingsProblem(settings); !problem.empty()) {
        response.Note = problem;
        return response;
    }

    TDriverSystem system = SystemOf(sheet, settings);
    system.Fs = fs.Value;
    system.Qts = qts.Value;
    system.Vas = vas.Value;
    system.Vb = netVolume.Value;
    system.Fb = fc.Value;
    system.PortDiameter = Value(diameter);
    // Qts combines the electrical and mechanical losses, 1/Qts = 1/Qes + 1/Qms, so Qes has to be
    // the larger: with a Qts of 0.38, a Qes of 0.40 is taken and 0.38 is not. Dropping Qes leaves
    // the level curves in place and turns off what depends on it.
    if (system.Qes && !(*system.Qes > system.Qts)) {
        response.InputNotes.push_back("Qes must be above Qts (" + sheet.FormatGeneral(qts.Value) +
            ") to see SPL, excursion, port air velocity and impedance");
        system.Qes.reset();
    }
    // Copied after Qes may have been dropped and before a slot replaces the port diameter.
    response.System = system;

    const std::vector<TExtended> &grid = ResponseGrid();
    const TCabin cabin = CabinOf(settings);
    const std::vector<TExtended> cabinGains = CabinGainsAlong(grid, cabin);
    SayTheHeldEnds(response, cabin, separator);
    // Must come before the models below: BuildTheSlot changes the system's port diameter, which
    // they read.
    if (settings.Slot) {
        response.Slot = BuildTheSlot(system, settings, grid);
        response.PortText = SlotCheckText(response.Slot, system, separator);
    }
    // Run once and used twice, by the designed curve and by the power report, so both rest on the
    // same points.
    const std::vector<TSystemPoint> atOneWatt = TDriverSystemModel(AtOneWatt(system)).Along(grid);
    response.Curve = CurveFor(system, atOneWatt, cabinGains, grid);
    // Asked of the system with its own power: the 1 W copy has a power in any case, so it could
    // not show that the amplifier's is missing.
    const TDriverSystemModel model(system);
    response.Has = { model.HasSpl(), model.HasExcursion(), model.HasPortVelocity(),
        model.HasImpedance() };
    if (response.Has.Excursion && settings.Xmax)
        response.XmaxLine = static_cast<double>(*settings.Xmax);
    // The tuning of the box as cut comes from different places: for a slot, from the length worked
    // out for Fc; for a round port, from the length on the sheet. It stays unset, and no second
    // curve is drawn, when neither is available.
    std::optional<TExtended> cutTuning;
    const auto keepTheCut = [&response](const TPortCut &toCut) {
        response.LengthToCut = static_cast<double>(toCut.Length);
        response.TuningToCut = static_cast<double>(toCut.Tuning);
    };
    if (response.Slot) {
        if (const TPortCut slotCut = PortToCut(*response.Slot, fc.Value, netVolume.Value);
            slotCut.Tunes) {
            keepTheCut(slotCut);
            cutTuning = slotCut.Tuning;
        }
    } else if (!settings.Slot && diameter.Fault == TInputFault::None) {
        if (const TPortCut toCut =
                PortToCut(RoundPortShape(diameter.Value), fc.Value, netVolume.Value);
            toCut.Tunes)
            keepTheCut(toCut);
        // Here the two tunings can differ: TuningToCut belongs to the length advised for Fc,
        // CutTuning to the length the sheet holds.
        if (length.Fault == TInputFault::None)
            cutTuning = PortTuning(diameter.Value, length.Value, netVolume.Value);
    }
    if (cutTuning) {
        // Only the tuning changes, but it alters every modelled point, so the model is run again;
        // the grid and the cabin's gains do not depend on it and are reused.
        TDriverSystem cut = system;
        cut.Fb = *cutTuning;
        response.CutTuning = static_cast<double>(cut.Fb);
        response.CutCurve =
            CurveFor(cut, TDriverSystemModel(AtOneWatt(cut)).Along(grid), cabinGains, grid);
    }

    const TPowerReport report =
        ComputePowerReport(PowerInputsOf(system, settings, cabin, response.Slot), grid, atOneWatt,
            cabinGains, separator);
    response.PowerFigures = report.Figures;
    response.PowerTexts = report.Texts;

    const TVentedBoxResponse box(BoxOf(system));
    // The level in dB is passed as a function beside the power ratio, which lets IsDownByRatio
    // decide whether it is needed.
    const auto freeSpaceDown = [&box](TExtended f) {
        return IsDownByRatio(box.PowerRatio(f), [&box, f] { return box.LevelDb(f); });
    };
    const auto level = [&box](TExtended f) { return box.PowerRatio(f); };
    // The F3s are sought on the box's own response rather than among the plotted points, so the
    // grid's spacing of about 1.5 % does not limit them.
    response.F3FreeSpace = FindF3Where(freeSpaceDown, ResponseLowHz, ResponseHighHz);
    response.F3InCar = InCarF3(level, cabin, TSubsonicFilter {});
    // An order of 0 stands for no filter. The unfiltered in-car F3 above is kept either way, and
    // the filtered one is added to its sentence below.
    if (system.Subsonic.Order != 0)
        response.F3InCarFiltered = InCarF3(level, cabin, system.Subsonic);
    response.F3FreeSpaceText = F3Sentence("in free space", response.F3FreeSpace, target, separator);
    response.F3InCarText = F3Sentence("in the car", response.F3InCar, target, separator);
    if (response.F3InCarFiltered)
        response.F3InCarText += "; " + WithTheSubsonicFilter(*response.F3InCarFiltered, separator);
    return response;
}
