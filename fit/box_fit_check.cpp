/*
 * Tries candidate boxes against the space by running the build planner on a private sheet. The
 * constructor copies the design's build fields into it, rewritten with a point as decimal
 * separator, and derives the walls. Ported and Sealed write their volume, tuning and port there,
 * then hand over to Plan, which frees one outer side at a time until a plan passes. These const
 * methods share the one mutable sheet, so calls on the same object must not overlap.
 */
#include "fit/box_fit_check.h"

#include "construction/build_checks.h"
#include "construction/build_settings.h"
#include "design/design.h"
#include "sheet/number_format.h"

#include <algorithm>
#include <array>

namespace {

constexpr double MillimetresPerCentimetre = 10;
// A box no larger than the space to this share of a millimetre: the sizing's own rounding.
constexpr double Tolerance = 1e-6;

// The values index the array of given sides in Plan, so their order must match its initialiser.
enum TSide { Width, Height, Depth };

// An open side becomes an empty text, which leaves the planner to size it.
std::string Text(const std::optional<double> &value)
{
    return value ? FormatGeneralNumber(*value, '.') : std::string();
}

} // namespace

TBoxFitCheck::TBoxFitCheck(const TDesign &design, const TFitRequest &request)
    : FTexts(BuildTextsFromExtras(design.Extras())), FSpace(request.Space)
{
    using enum TField;
    const TDesignSheet &sheet = design.Sheet();
    FSheet.SetDecimalSeparator('.');
    for (const TField list : { ComboBoxSize, ComboBoxElements })
        FSheet.SelectIndex(list, sheet.SelectedIndex(list));
    // With a comma as the design's separator, "1,8" is stored as "1.8". Unlike the build texts
    // below, a number that does not parse here ends the constructor with an exception.
    for (const TField edit : { EditThickness, EditSpeakerVolume }) {
        const std::string text = sheet.Text(edit);
        FSheet.SetText(edit,
            TDesignSheet::FieldIsEmpty(text) ? text
                                             : FormatGeneralNumber(sheet.ParseNumber(text), '.'));
    }
    // The build texts are read with the separator of the sheet they were typed for.
    for (std::string *text : { &FTexts.CutoutDiameter, &FTexts.MountingDepth, &FTexts.LibraryFrame,
             &FTexts.LibraryDepth, &FTexts.Density })
        if (!TDesignSheet::FieldIsEmpty(*text))
            try {
                *text = FormatGeneralNumber(sheet.ParseNumber(*text), '.');
            } catch (const TSheetError &) {
                // Left as typed: the plan names it as the build window does.
            }
    FTexts.Port = request.Port == TFitPort::Slot ? TPortKind::Slot : TPortKind::Round;
    const std::string thickness = FSheet.Text(EditThickness);
    // Centimetres to millimetres: "1.8" gives walls of 18, and an empty thickness gives 0.
    FWalls = { TDesignSheet::FieldIsEmpty(thickness)
            ? 0
            : FSheet.ParseNumber(thickness) * MillimetresPerCentimetre,
        FTexts.DoubleBaffle };
}

std::optional<double> TBoxFitCheck::SpaceInsideLitres() const
{
    if (!FSpace.Width || !FSpace.Height || !FSpace.Depth)
        return std::nullopt;
    const double wall = 2 * FWalls.Thickness;
    // A double baffle costs one more thickness: with 18 mm walls, a depth of 300 leaves 300 - 36 -
    // 18 = 246.
    const double depth = *FSpace.Depth - wall - (FWalls.DoubleBaffle ? FWalls.Thickness : 0);
    // Zero says the walls use up the space, whereas no value means that an open side sets no
    // bound.
    if (*FSpace.Width <= wall || *FSpace.Height <= wall || depth <= 0)
        return 0;
    return VolumeLitres({ *FSpace.Width - wall, *FSpace.Height - wall, depth });
}

bool TBoxFitCheck::CouldHoldPort(
    const TPortShape &port, TExtended tuning, TExtended netVolume, TExtended length) const
{
    // An open side means there is no largest box to test, so the port is not ruled out here.
    if (!FSpace.Width || !FSpace.Height || !FSpace.Depth)
        return true;
    const double walls = 2 * FWalls.Thickness;
    const double baffle = BaffleThickness(FWalls);
    // The walls already count one front thickness, so only the baffle's excess comes off the
    // depth.
    const TBoxSize largest { *FSpace.Width - walls, *FSpace.Height - walls,
        *FSpace.Depth - walls - (baffle - FWalls.Thickness) };
    // A slot is worked out from tuning and volume; length matters to a round port alone, whose
    // Width is its diameter.
    if (port.Slot)
        return SlotPortFor(largest, static_cast<double>(port.Width) * MillimetresPerCentimetre,
            static_cast<double>(port.Height) * MillimetresPerCentimetre, FWalls.Thickness, baffle,
            static_cast<double>(tuning), static_cast<double>(netVolume))
            .Fits;
    return PlaceRoundPort(FWalls, largest, static_cast<double>(length) * MillimetresPerCentimetre,
               static_cast<double>(port.Width) * MillimetresPerCentimetre) !=
        TRoundPortPlace::Nowhere;
}

bool TBoxFitCheck::WithinTheSpace(const TBuildPlan &plan) const
{
    const auto within = [](double side, const std::optional<double> &limit) {
        // An open side always passes; against a limit of 300, 300.0000005 passes and 300.00001
        // does not.
        return !limit || side <= *limit + Tolerance;
    };
    return within(plan.Outer.Width, FSpace.Width) && within(plan.Outer.Height, FSpace.Height) &&
        within(plan.Outer.Depth, FSpace.Depth);
}

std::optional<TFittedBuild> TBoxFitCheck::Plan(const TBuildTexts &chosen, bool sealed) const
{
    const std::array<std::optional<double>, 3> given { FSpace.Width, FSpace.Height, FSpace.Depth };
    const bool allGiven = given[Width] && given[Height] && given[Depth];
    for (const TSide free : { Depth, Width, Height }) {
        // With a side already open the volume has somewhere to go, so a single round with the
        // given sides is enough.
        if (!allGiven && free != Depth)
            break;
        TBuildTexts texts = chosen;
        const auto fixed = [&](TSide side) {
            // Three fixed sides would leave the volume no freedom, so this round's side is
            // withheld.
            return side == free && allGiven ? std::nullopt : given[side];
        };
        texts.OuterWidth = Text(fixed(Width));
        texts.OuterHeight = Text(fixed(Height));
        texts.OuterDepth = Text(fixed(Depth));
        const TBuildPlan plan = PlanBuild(FSheet, texts);
        // The freed side may have grown past its own limit, which only this comparison catches.
        if (!plan.Problem.empty() || !WithinTheSpace(plan))
            continue;
        // The port's and the magnets' checks (the third and fourth) are of the port alone.
        const std::size_t checked = sealed ? 2 : plan.Checks.size();
        // A sealed box counts just the first two checks, so this relies on their order and on the
        // plan holding at least two.
        if (std::all_of(plan.Checks.begin(), plan.Checks.begin() + static_cast<long>(checked),
                [](const TCheck &check) { return check.Passed; }))
            return TFittedBuild { plan, { fixed(Width), fixed(Height), fixed(Depth) } };
    }
    return std::nullopt;
}

std::optional<TFittedBuild> TBoxFitCheck::Ported(
    TExtended netVolume, TExtended tuning, const TPortShape &port) const
{
    using enum TField;
    FSheet.SetText(EditNetVolume, FormatGeneralNumber(netVolume, '.'));
    FSheet.SetText(EditFc, FormatGeneralNumber(tuning, '.'));
    TBuildTexts texts = FTexts;
    if (port.Slot) {
        // Clears a diameter left by an earlier round port, since the sheet outlives the call.
        FSheet.SetText(EditPortDiameter, "");
        texts.SlotWidth = FormatGeneralNumber(port.Width, '.');
        texts.SlotHeight = FormatGeneralNumber(port.Height, '.');
    } else {
        FSheet.SetText(EditPortDiameter, FormatGeneralNumber(port.Width, '.'));
    }
    return Plan(texts, false);
}

std::optional<TFittedBuild> TBoxFitCheck::Sealed(TExtended netVolume) const
{
    using enum TField;
    const std::string speaker = FSheet.Text(EditSpeakerVolume);
    // The list index starts at 0 for one driver: index 1 with 2.5 litres each gives 5, so a net
    // volume of 40 makes a total of 45.
    const TExtended drivers = TDesignSheet::FieldIsEmpty(speaker)
        ? 0
        : (FSheet.SelectedIndex(ComboBoxElements) + 1) * FSheet.ParseNumber(speaker);
    FSheet.SetText(EditNetVolume, FormatGeneralNumber(netVolume, '.'));
    FSheet.SetText(EditFc, "");
    FSheet.SetText(EditPortDiameter, "");
    FSheet.SetText(EditTotalVolume, FormatGeneralNumber(netVolume + drivers, '.'));
    TBuildTexts texts = FTexts;
    texts.Port = TPortKind::Round; // no port: the sheet's Total volume sizes the box
    return Plan(texts, true);
}
