#include "construction/build_plan.h"

#include "construction/baffle_room.h"
#include "construction/build_checks.h"
#include "construction/build_geometry.h"
#include "construction/build_reading.h"
#include "construction/magnet_space.h"
#include "construction/port_length_note.h"
#include "response/port_to_cut.h"
#include "response/response_texts.h"
#include "response/slot_size.h"
#include "sheet/design_sheet.h"

#include <cmath>
#include <utility>

namespace {

constexpr double MillimetresPerCentimetre = 10;
constexpr double CubicCentimetresPerLitre = 1000;
// The slot box's inside is repeated until it changes by less than this share of itself; each
// round shrinks the change by about the slot's share of the box, so a few rounds do.
constexpr double SettledShare = 1e-12;
// Stops a slot box that keeps growing, which would otherwise never settle; running out of rounds
// becomes a Problem.
constexpr int MostRounds = 200;

// The first problem among the readings, or nothing.
const TBuildNumber *FirstProblem(std::initializer_list<const TBuildNumber *> numbers)
{
    // The order of the list decides which problem is shown when several texts are wrong.
    for (const TBuildNumber *number : numbers)
        if (!number->Problem.empty())
            return number;
    return nullptr;
}

// A sheet number the box cannot do without: its problem, or the sentence asking for it.
std::string RequiredProblem(
    const TBuildNumber &number, TField edit, std::string_view purpose = BoxPurpose)
{
    // An unreadable number is told apart from an empty one: the first gets its own sentence, the
    // second a request to enter it. An empty result therefore guarantees that Value is set, and
    // callers dereference it on that ground.
    if (!number.Problem.empty())
        return number.Problem;
    return number.Value ? std::string() : MissingSentence(edit, purpose);
}

// The slot as the user chose it, cm, and the air its default width keeps quiet.
struct TSlotChoice {
    std::optional<double> Width;
    double Gap = 0;
    std::optional<double> MinPortDiameter;
};

bool SizeTheBox(
    TBuildPlan &plan, double volume, const TOuterLimits &limits, const TUnitChoice &units)
{
    const TInnerSizing sizing = GoldenInnerSize(volume, limits, plan.Walls, units);
    if (!sizing.Problem.empty()) {
        plan.Problem = sizing.Problem;
        return false;
    }
    plan.GrossVolume = volume;
    plan.Inner = HoldTheHoles(sizing.Inner, limits, plan.Walls.Thickness, plan.Holes);
    plan.GoldenInner.reset();
    if (plan.Inner.Width != sizing.Inner.Width || plan.Inner.Height != sizing.Inner.Height)
        plan.GoldenInner = sizing.Inner;
    plan.Outer = OuterSize(plan.Inner, plan.Walls);
    return true;
}

// The slot box's inside for a slot width × gap (mm): it holds the fixed part (net volume and
// drivers), the slot's air and its walls.
bool SizeTheSlotBoxFor(TBuildPlan &plan, const TOuterLimits &limits, double fixedPart, double width,
    double gap, double fc, double netVolume, const TUnitChoice &units)
{
    const double baffle = BaffleThickness(plan.Walls);
    double volume = fixedPart;
    for (int round = 0; round < MostRounds; ++round) {
        if (!SizeTheBox(plan, volume, limits, units))
            return false;
        TSlotPort slot =
            SlotPortFor(plan.Inner, width, gap, plan.Walls.Thickness, baffle, fc, netVolume);
        if (!slot.Tunes) {
            plan.Problem = "A slot of " + SizeText({ slot.Width, gap }, units, 0) +
                " cannot tune as high as " + FormatFixed(fc, 1, units.Separator) +
                " Hz: choose a larger slot height";
            return false;
        }
        const double next = fixedPart + slot.AirLitres + slot.WallLitres;
        plan.Slot = slot;
        plan.PortTuning = slot.Tuning;
        if (std::fabs(next - volume) <= SettledShare * next)
            return SizeTheBox(plan, next, limits, units);
        volume = next;
    }
    plan.Problem = "No box holds this slot: choose a smaller slot height or fix the outer width";
    return false;
}

// The plan sized for the widest slot narrower than the plan's, in whole millimetres at the same
// gap, that fits its own box; none when not even the narrowest does.
std::optional<TBuildPlan> WidestFittingSlot(const TBuildPlan &plan, const TOuterLimits &limits,
    double fixedPart, double fc, double netVolume, const TUnitChoice &units)
{
    for (double width = std::ceil(plan.Slot->Width) - 1; width >= 1; --width) {
        TBuildPlan trial = plan;
        if (SizeTheSlotBoxFor(
                trial, limits, fixedPart, width, plan.Slot->Height, fc, netVolume, units) &&
            trial.Slot->Fits)
            return trial;
    }
    return std::nullopt;
}

// Sizes the slot box for the slot SlotShapeFor gives; a slot that does not fit is the Problem,
// naming the nearest that does.
bool SizeTheSlotBox(TBuildPlan &plan, const TDesignSheet &sheet, const TOuterLimits &limits,
    const TSlotChoice &choice, const TUnitChoice &units)
{
    using enum TField;
    const TBuildNumber netVolume = ReadSheetBuildNumber(sheet, EditNetVolume);
    const TBuildNumber fc = ReadSheetBuildNumber(sheet, EditFc);
    const TBuildNumber speakerVolume = ReadSheetBuildNumber(sheet, EditSpeakerVolume);
    for (const auto &[number, edit] : { std::pair { &netVolume, EditNetVolume },
             std::pair { &fc, EditFc }, std::pair { &speakerVolume, EditSpeakerVolume } }) {
        plan.Problem = edit == EditSpeakerVolume ? number->Problem : RequiredProblem(*number, edit);
        if (!plan.Problem.empty())
            return false;
    }
    const TPortShape shape =
        SlotShapeFor(choice.Width, choice.Gap, *netVolume.Value, choice.MinPortDiameter);
    const double width = static_cast<double>(shape.Width) * MillimetresPerCentimetre;
    const double gap = choice.Gap * MillimetresPerCentimetre;
    const double fixedPart = *netVolume.Value + plan.Drivers * speakerVolume.Value.value_or(0);
    if (!SizeTheSlotBoxFor(plan, limits, fixedPart, width, gap, *fc.Value, *netVolume.Value, units))
        return false;
    if (plan.Slot->Fits)
        return true;
    std::optional<TBuildPlan> fitting =
        WidestFittingSlot(plan, limits, fixedPart, *fc.Value, *netVolume.Value, units);
    // A default the box cannot take gives way to the widest slot it can; a chosen width stays.
    if (!choice.Width && fitting) {
        plan = std::move(*fitting);
        return true;
    }
    const std::optional<double> fittingWidth =
        fitting ? std::optional(fitting->Slot->Width) : std::nullopt;
    plan.Problem = SlotMisfitSentence(*plan.Slot, plan.Inner, fittingWidth, units);
    return false;
}

// The drivers' share of the inside, litres: an empty speaker volume counts as none.
std::optional<double> DriversVolume(TBuildPlan &plan, const TDesignSheet &sheet)
{
    const TBuildNumber speakerVolume = ReadSheetBuildNumber(sheet, TField::EditSpeakerVolume);
    plan.Problem = speakerVolume.Problem;
    if (!plan.Problem.empty())
        return std::nullopt;
    return plan.Drivers * speakerVolume.Value.value_or(0);
}

// The sheet's round port cut for its Fc, or why it cannot be: then the port check says so and
// the box takes the sheet's Total volume, with no port to count. port: the sheet's round port as
// it reads, once it does.
TCheck CutTheRoundPort(
    TBuildPlan &plan, const TDesignSheet &sheet, const TUnitChoice &units, TRoundPortReading &port)
{
    const char separator = units.Separator;
    using enum TField;
    const TBuildNumber diameter = ReadSheetBuildNumber(sheet, EditPortDiameter, PortPurpose);
    const TBuildNumber netVolume = ReadSheetBuildNumber(sheet, EditNetVolume, PortPurpose);
    const TBuildNumber fc = ReadSheetBuildNumber(sheet, EditFc, PortPurpose);
    for (const auto &[number, edit] : { std::pair { &diameter, EditPortDiameter },
             std::pair { &netVolume, EditNetVolume }, std::pair { &fc, EditFc } })
        if (!number->Value)
            return { false, RequiredProblem(*number, edit, PortPurpose) };
    port = { *diameter.Value, *netVolume.Value, *fc.Value };
    const TPortCut cut = PortToCut(RoundPortShape(port.Diameter), port.Fc, port.NetVolume);
    if (!cut.Tunes)
        return { false,
            "A port of " + FormatFixed(port.Diameter, 1, separator) +
                " cm cannot tune as high as " + FormatFixed(port.Fc, 1, separator) +
                " Hz in this box: choose a larger diameter" };
    plan.RoundPortDiameter = port.Diameter * MillimetresPerCentimetre;
    plan.RoundPortLength = static_cast<double>(cut.Length) * MillimetresPerCentimetre;
    plan.PortTuning = static_cast<double>(cut.Tuning);
    plan.PortLengthNote = PortLengthNote(sheet, port, cut, units);
    return { true, std::string() };
}

// The round port's box: net volume, the drivers and the port as cut, through one wall as the
// sheet's Total volume counts it; without a port, the sheet's Total volume.
bool SizeTheRoundPortBox(TBuildPlan &plan, const TDesignSheet &sheet, const TOuterLimits &limits,
    const TUnitChoice &units, TCheck &portProblem)
{
    using enum TField;
    TRoundPortReading port;
    portProblem = CutTheRoundPort(plan, sheet, units, port);
    if (!portProblem.Passed) {
        const TBuildNumber total = ReadSheetBuildNumber(sheet, EditTotalVolume);
        plan.Problem = RequiredProblem(total, EditTotalVolume);
        return plan.Problem.empty() && SizeTheBox(plan, *total.Value, limits, units);
    }
    const std::optional<double> drivers = DriversVolume(plan, sheet);
    if (!drivers)
        return false;
    const double diameter = plan.RoundPortDiameter / MillimetresPerCentimetre;
    const double inside =
        std::fmax(0, (plan.RoundPortLength - plan.Walls.Thickness) / MillimetresPerCentimetre);
    const double duct = static_cast<double>(PortArea(RoundPortShape(diameter))) * inside;
    return SizeTheBox(
        plan, port.NetVolume + *drivers + duct / CubicCentimetresPerLitre, limits, units);
}

} // namespace

std::optional<TRoundPortCut> RoundPortToCut(const TBuildPlan &plan)
{
    if (!plan.Problem.empty() || plan.Port != TPortKind::Round || !(plan.RoundPortLength > 0))
        return std::nullopt;
    return TRoundPortCut { plan.RoundPortLength, plan.RoundPortDiameter, plan.PortTuning };
}

TBuildPlan PlanBuild(
    const TDesignSheet &sheet, const TBuildTexts &texts, std::optional<double> minPortDiameter)
{
    using enum TField;
    const char separator = sheet.DecimalSeparator();
    const TUnitChoice units { texts.ImperialFirst, separator };
    TBuildPlan plan;
    plan.Port = texts.Port;
    plan.Drivers = sheet.ParseInteger(sheet.Text(ComboBoxElements));
    plan.Driver = BuildDriverFor(sheet.SelectedIndex(ComboBoxSize), texts, separator);

    const TBuildNumber thickness = ReadSheetBuildNumber(sheet, EditThickness);
    const TBuildNumber width = ReadBuildNumber(texts.OuterWidth, "the outer width", separator);
    const TBuildNumber height = ReadBuildNumber(texts.OuterHeight, "the outer height", separator);
    const TBuildNumber outerDepth = ReadBuildNumber(texts.OuterDepth, "the outer depth", separator);
    const TBuildNumber gap = ReadBuildNumber(texts.SlotHeight, "the slot height", separator);
    const TBuildNumber slotWidth = ReadBuildNumber(texts.SlotWidth, "the slot width", separator);
    const TBuildNumber density = ReadDensity(texts.Density, separator);
    plan.Problem = RequiredProblem(thickness, EditThickness);
    if (!plan.Problem.empty())
        return plan;
    plan.Problem = plan.Driver.Problem;
    if (!plan.Problem.empty())
        return plan;
    if (const TBuildNumber *problem =
            FirstProblem({ &width, &height, &outerDepth, &gap, &slotWidth, &density })) {
        plan.Problem = problem->Problem;
        return plan;
    }
    plan.Walls = { *thickness.Value * MillimetresPerCentimetre, texts.DoubleBaffle };
    plan.Density = density.Value.value_or(MdfDensity);
    if (const TBuildNumber total = ReadSheetBuildNumber(sheet, EditTotalVolume); total.Value)
        plan.SheetTotalVolume = total.Value;

    const TOuterLimits limits { width.Value, height.Value, outerDepth.Value };
    plan.Holes = { plan.Drivers, plan.Driver.Cutout, plan.Driver.Frame, 0, 0 };
    if (plan.Port == TPortKind::Slot)
        plan.Holes.SlotHeight = gap.Value.value_or(0) * MillimetresPerCentimetre;
    else if (const TBuildNumber port = ReadSheetBuildNumber(sheet, EditPortDiameter); port.Value)
        plan.Holes.RoundPort = *port.Value * MillimetresPerCentimetre;
    TCheck portCheck;
    if (plan.Port == TPortKind::Slot) {
        if (!gap.Value) {
            plan.Problem = "Enter the slot height to work out the box";
            return plan;
        }
        if (!SizeTheSlotBox(
                plan, sheet, limits, { slotWidth.Value, *gap.Value, minPortDiameter }, units))
            return plan;
        portCheck = SlotPortCheck(plan, units);
    } else {
        if (!SizeTheRoundPortBox(plan, sheet, limits, units, portCheck))
            return plan;
        if (portCheck.Passed) {
            plan.RoundPortPlace = PlaceRoundPort(
                plan.Walls, plan.Inner, plan.RoundPortLength, plan.RoundPortDiameter);
            portCheck = RoundPortCheck(plan, units);
        }
    }

    const bool portOnBaffle = plan.RoundPortPlace == TRoundPortPlace::Baffle ||
        plan.RoundPortPlace == TRoundPortPlace::Nowhere;
    plan.Holes.RoundPort = portOnBaffle ? plan.RoundPortDiameter : 0;
    plan.Holes.SlotHeight = plan.Slot ? plan.Slot->Height : 0;
    plan.Baffle = LayOutBaffle(plan.Inner, plan.Walls.Thickness, plan.Holes);
    if (plan.RoundPortPlace == TRoundPortPlace::SidePanel) // clear of the drivers laid out
        plan.SidePort = PlaceSidePort(plan);
    plan.Checks = { BaffleCheck(plan, units), MountingDepthCheck(plan, units), portCheck,
        MagnetSpaceCheck(plan, units) };
    plan.Panels = CutList(plan.Inner, plan.Walls, plan.Slot ? &*plan.Slot : nullptr);
    plan.Problem = PanelProblem(plan.Panels, plan.Outer, units);
    if (!plan.Problem.empty())
        return plan;
    plan.PanelArea = PanelAreaSquareMetres(plan.Panels);
    plan.Weight = PanelWeightKilograms(plan.Panels, plan.Density);
    return plan;
}
