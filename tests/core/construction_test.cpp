#include "construction/baffle_layout.h"
#include "construction/box_size.h"
#include "construction/build_geometry.h"
#include "construction/build_plan.h"
#include "construction/build_summary.h"
#include "construction/cut_list.h"
#include "construction/driver_sizes.h"
#include "response/unit_texts.h"
#include "sheet/design_sheet.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using enum TField;

struct TInput {
    TField Field;
    const char *Text; // with "." for the separator
};

// A sheet of the given texts, then the plan for the window's choices.
class BuildPlanTest : public testing::TestWithParam<char> {
protected:
    // Comes before any typing, because the sheet must read the same separator that Typed writes:
    // "2.2" goes in as "2,2" in the comma run.
    BuildPlanTest() { Sheet.SetDecimalSeparator(GetParam()); }

    TBuildPlan Plan(const std::vector<TInput> &inputs, TBuildTexts texts = {})
    {
        for (const TInput &input : inputs)
            Sheet.SetText(input.Field, Typed(input.Text, GetParam()));
        for (std::string *text :
            { &texts.CutoutDiameter, &texts.MountingDepth, &texts.OuterWidth, &texts.OuterHeight,
                &texts.OuterDepth, &texts.SlotHeight, &texts.SlotWidth, &texts.Density })
            *text = Typed(*text, GetParam());
        return PlanBuild(Sheet, texts);
    }

    // GoogleTest makes a new fixture for each test and parameter, so nothing typed here reaches
    // another test.
    TDesignSheet Sheet;
};

// The walkthrough's box: Total volume 31.95 l, 2.2 cm material, a 10 cm port 50.23 cm long.
const std::vector<TInput> WalkthroughBox { { EditThickness, "2.2" }, { EditTotalVolume, "31.95" },
    { EditPortDiameter, "10" }, { EditPortLength, "50.23" }, { EditNetVolume, "26.18" },
    { EditSpeakerVolume, "2" }, { EditFc, "36.9" } };

// Adds up the material in mm³, counting a row as often as its Count says. Panels whose name starts
// with "Slot" can be left out, which lets a test compare the bare shell or, by taking the
// difference, the slot's walls alone. For the 500 × 300 × 240 mm box of 20 mm material it gives
// 604 000 mm² · 20 mm = 12 080 000 mm³.
double PanelsVolume(const TBuildPlan &plan, bool withSlotWalls)
{
    double volume = 0;
    for (const TPanel &panel : plan.Panels)
        if (withSlotWalls || panel.Name.rfind("Slot", 0) != 0)
            volume += panel.Count * panel.Length * panel.Width * panel.Thickness;
    return volume;
}

// The result is in mm³; the tests divide it by 1e6 to compare it with litres.
double Product(const TBoxSize &size)
{
    return size.Width * size.Height * size.Depth;
}

// A thousandth of a millimetre suits hand figures given to four decimals. A failure is reported at
// the lines in here, so callers that loop name their row with SCOPED_TRACE.
void ExpectSize(const TBoxSize &size, double width, double height, double depth)
{
    EXPECT_NEAR(size.Width, width, 1e-3);
    EXPECT_NEAR(size.Height, height, 1e-3);
    EXPECT_NEAR(size.Depth, depth, 1e-3);
}

// Helmholtz for a round port, worked here apart from the code: Fb = c/(2π)·√(A/(V·Leff)),
// Leff = L + 0.732·D, c = 344.14 m/s; the length to cut in mm for fc Hz.
double HelmholtzLengthMm(double fc, double diameterCm, double litres)
{
    constexpr double c = 344.14;
    const double area = std::numbers::pi * std::pow(diameterCm / 200, 2);
    const double effective =
        c * c * area / (4 * std::numbers::pi * std::numbers::pi * fc * fc * litres / 1000);
    return (effective - 0.732 * diameterCm / 100) * 1000;
}

// The golden inside for litres: h = ∛(V / (1.618 · 0.618)).
TBoxSize GoldenInside(double litres)
{
    const double h = std::cbrt(litres * 1e6 / (1.618 * 0.618));
    return { 1.618 * h, h, 0.618 * h };
}

TEST_P(BuildPlanTest, WalkthroughBoxHoldsThePortAsCut)
{
    const TBuildPlan plan = Plan(WalkthroughBox);
    ASSERT_EQ(plan.Problem, "");
    // 587.8 mm for 36.9 Hz; cut no shorter, and long by no more than a tenth of a millimetre
    // and what the code's constant's hair more speed of sound adds.
    const double length = HelmholtzLengthMm(36.9, 10, 26.18);
    EXPECT_NEAR(length, 587.76, 0.01);
    EXPECT_GE(plan.RoundPortLength, length);
    EXPECT_LE(plan.RoundPortLength, length + 0.15);
    EXPECT_LE(plan.PortTuning, 36.9 + 1e-6);
    EXPECT_GT(plan.PortTuning, 36.89);
    // Net volume, the driver and the port through one 22 mm wall, as cut.
    const double gross = 26.18 + 2 + std::numbers::pi / 4 * 100 * (plan.RoundPortLength - 22) / 1e4;
    EXPECT_NEAR(gross, 32.62, 0.01);
    EXPECT_NEAR(plan.GrossVolume, gross, 1e-9);
    const TBoxSize inside = GoldenInside(gross);
    ExpectSize(plan.Inner, inside.Width, inside.Height, inside.Depth);
    ExpectSize(plan.Outer, inside.Width + 44, inside.Height + 44, inside.Depth + 44);
    EXPECT_EQ(plan.PortLengthNote,
        Typed("The sheet's length, 50.23 cm (19 3/4\"), would tune to 39.5 Hz; cut 58.8 cm "
              "(23 1/8\") for 36.9 Hz",
            GetParam()) +
            ".");
}

TEST_P(BuildPlanTest, ImperialFirstReachesEveryLengthOfTheChecksAndNotes)
{
    TBuildTexts texts;
    texts.ImperialFirst = true;
    const TBuildPlan plan = Plan(WalkthroughBox, texts);
    ASSERT_EQ(plan.Problem, "");
    EXPECT_EQ(plan.PortLengthNote,
        Typed("The sheet's length, 19 3/4\" (50.23 cm), would tune to 39.5 Hz; cut 23 1/8\" "
              "(58.8 cm) for 36.9 Hz",
            GetParam()) +
            ".");
    // Every length the checks give is inches first, millimetres after.
    for (const TCheck &check : plan.Checks) {
        SCOPED_TRACE(check.Text);
        EXPECT_EQ(check.Text.find(" mm "), std::string::npos);
        EXPECT_NE(check.Text.find(" mm)"), std::string::npos);
    }
    EXPECT_EQ(plan.Checks.at(2).Text.rfind(Typed("The port, 3 15/16\" (100.0 mm) across and "
                                                 "23 1/8\" (587.8 mm) long,",
                                               GetParam()),
                  0),
        0u)
        << plan.Checks.at(2).Text;
}

TEST_P(BuildPlanTest, SheetLengthWithinOnePercentNeedsNoNote)
{
    // 58.2 cm is 1.0 % short of 58.78: close enough to say nothing; 58.1 cm is not.
    struct TCase {
        const char *Length;
        bool Noted;
    };
    for (const TCase row : { TCase { "58.2", false }, TCase { "58.78", false },
             TCase { "59.3", false }, TCase { "58.1", true }, TCase { "59.5", true } }) {
        SCOPED_TRACE(row.Length);
        std::vector<TInput> inputs = WalkthroughBox;
        inputs.push_back({ EditPortLength, row.Length });
        EXPECT_EQ(Plan(inputs).PortLengthNote.empty(), !row.Noted);
    }
}

TEST_P(BuildPlanTest, FixedDimensionsKeepTheOthersGolden)
{
    struct TCase {
        const char *Name;
        std::vector<TInput> Inputs;
        TBuildTexts Texts;
        double Width, Height, Depth; // inner, mm, worked out by hand
        double OuterDepth;
    };
    // Without a port diameter the box is the sheet's Total volume.
    const std::vector<TInput> forty { { EditThickness, "1.8" }, { EditTotalVolume, "40" },
        { EditPortDiameter, "" } };
    std::vector<TInput> walkthroughTotal = WalkthroughBox;
    walkthroughTotal.push_back({ EditPortDiameter, "" });
    TBuildTexts height;
    height.OuterHeight = "300";
    TBuildTexts doubleBaffle;
    doubleBaffle.DoubleBaffle = true;
    TBuildTexts doubleBaffleDepth = doubleBaffle;
    doubleBaffleDepth.OuterDepth = "300";
    TBuildTexts widthAndHeight;
    widthAndHeight.OuterWidth = "600";
    widthAndHeight.OuterHeight = "400";
    const TCase cases[] = {
        // h = 300 - 36 = 264; s = √(40e6 / (264 · 1.618 · 0.618)) = 389.2644
        { "height fixed", forty, height, 629.8296, 264, 240.5653, 276.5653 },
        // the golden inside; the depth gains a third thickness: 196.1055 + 3 · 22
        { "double baffle", walkthroughTotal, doubleBaffle, 513.4283, 317.3228, 196.1055, 262.1055 },
        // d = 300 - 3 · 22 = 234; h = √(31.95e6 / (234 · 1.618)) = 290.4947
        { "double baffle with the depth fixed", walkthroughTotal, doubleBaffleDepth, 470.0205,
            290.4947, 234, 300 },
        // d = 40e6 / (564 · 364)
        { "width and height fixed", forty, widthAndHeight, 564, 364, 194.8406, 230.8406 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const TBuildPlan plan = Plan(row.Inputs, row.Texts);
        ASSERT_EQ(plan.Problem, "");
        ExpectSize(plan.Inner, row.Width, row.Height, row.Depth);
        EXPECT_NEAR(plan.Outer.Depth, row.OuterDepth, 1e-3);
        EXPECT_NEAR(Product(plan.Inner) / 1e6, plan.GrossVolume, 1e-9);
        EXPECT_NEAR(PanelsVolume(plan, false), Product(plan.Outer) - Product(plan.Inner),
            1e-6 * Product(plan.Outer));
    }
}

// Outer 600 × 400 mm: with 18 mm material 564 × 364 inside, a slot the whole 564 mm wide.
TBuildTexts SlotIn600By400(const char *slotHeight, const char *slotWidth = "56.4")
{
    TBuildTexts texts;
    texts.OuterWidth = "600";
    texts.OuterHeight = "400";
    texts.Port = TPortKind::Slot;
    texts.SlotHeight = slotHeight;
    texts.SlotWidth = slotWidth;
    return texts;
}

TEST_P(BuildPlanTest, SlotBoxHoldsItsOwnAirAndWalls)
{
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "50" },
        { EditFc, "50" }, { EditSpeakerVolume, "2" }, { EditTotalVolume, "53" } };
    const TBuildPlan plan = Plan(sheet, SlotIn600By400("2"));
    ASSERT_EQ(plan.Problem, "");
    ASSERT_TRUE(plan.Slot);
    // 564 × 20 mm = 112.8 cm², De = 2√(112.8/π) = 11.98422 cm;
    // L = 23562.5 · De² / (50² · 50) - 0.732 · De = 18.30019 cm, cut long to 183.1 mm, 165.1 mm
    // behind the baffle.
    EXPECT_NEAR(plan.Slot->EquivalentDiameter, 119.8422, 1e-3);
    EXPECT_NEAR(plan.Slot->Length, 183.1, 1e-9);
    EXPECT_FALSE(plan.Slot->Folded);
    // air 564 · 20 · 165.1 = 1.862328 l, wall 564 · 18 · 165.1 = 1.676095 l:
    // 50 + 2 + both = 55.53842 l, so 270.5285 mm deep.
    EXPECT_NEAR(plan.GrossVolume, 55.53842, 1e-5);
    EXPECT_NEAR(plan.Inner.Depth, 270.5285, 1e-3);
    EXPECT_NEAR(*plan.SheetTotalVolume, 53, 1e-12);
    EXPECT_NEAR(Product(plan.Inner) / 1e6, plan.GrossVolume, 1e-9);
    EXPECT_NEAR(PanelsVolume(plan, true) - PanelsVolume(plan, false), 1.676095e6, 1);
    // The front baffle stops above the slot's mouth, which is no panel's.
    EXPECT_NEAR(PanelsVolume(plan, false),
        Product(plan.Outer) - Product(plan.Inner) - 564.0 * 20 * 18, 1e-6 * Product(plan.Outer));
    EXPECT_TRUE(plan.Checks.at(2).Passed);
}

TEST_P(BuildPlanTest, LongSlotFoldsUpTheBack)
{
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "50" },
        { EditFc, "40" } };
    const TBuildPlan plan = Plan(sheet, SlotIn600By400("3"));
    ASSERT_EQ(plan.Problem, "");
    ASSERT_TRUE(plan.Slot);
    // De = 2√(564 · 30 / π) = 146.7761 mm, L = 527.0749 mm cut long to 527.1, 509.1 behind the
    // baffle; air 564 · 30 · 509.1 = 8.613972 l. Folded, the walls are 564 · 18 · (509.1 - 30 -
    // 18): 4.681087 l, so 63.29506 l and d = 308.3112 mm; the bottom wall 308.3112 - 30, the
    // rising one 509.1 - 308.3112 - 18; its top, 230.79 mm up, leaves more than a gap below 364.
    EXPECT_TRUE(plan.Slot->Folded);
    EXPECT_NEAR(plan.GrossVolume, 63.29506, 1e-5);
    EXPECT_NEAR(plan.Inner.Depth, 308.3112, 1e-3);
    EXPECT_NEAR(plan.Slot->WallLength, 278.3112, 1e-3);
    EXPECT_NEAR(plan.Slot->RisingWallHeight, 182.7888, 1e-3);
    EXPECT_TRUE(plan.Slot->Fits);
    EXPECT_TRUE(plan.Checks.at(2).Passed);
    EXPECT_NE(plan.Checks.at(2).Text.find("folded once"), std::string::npos);
}

// A slot 300 × 20 mm against the left wall of the 564 mm inside: its side wall closes it.
TEST_P(BuildPlanTest, NarrowSlotRunsAlongASideWall)
{
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "50" },
        { EditFc, "50" }, { EditSpeakerVolume, "2" } };
    const TBuildPlan plan = Plan(sheet, SlotIn600By400("2", "30"));
    ASSERT_EQ(plan.Problem, "");
    ASSERT_TRUE(plan.Slot);
    // De = 2√(60/π) = 8.740387 cm: L = 23562.5 · De² / (50² · 50) - 0.732 · De = 8.00238 cm,
    // cut long to 80.1 mm, 62.1 mm behind the baffle. Air 300 · 20 · 62.1 = 0.3726 l; the top
    // wall (300 + 18) · 18 · 62.1 and the side wall 18 · 20 · 62.1 = 0.3778164 l:
    // 52.7504164 l, so 564 × 364 × 256.9481 mm.
    EXPECT_FALSE(plan.Slot->WholeWidth);
    EXPECT_FALSE(plan.Slot->Folded);
    EXPECT_NEAR(plan.Slot->Length, 80.1, 1e-9);
    EXPECT_NEAR(plan.GrossVolume, 52.7504164, 1e-6);
    EXPECT_NEAR(plan.Inner.Depth, 256.9481, 1e-3);
    const auto panel = [&plan](std::string_view name) {
        for (const TPanel &p : plan.Panels)
            if (p.Name == name)
                return p;
        ADD_FAILURE() << name;
        return TPanel {};
    };
    EXPECT_NEAR(panel("Slot wall").Length, 318, 1e-9);
    EXPECT_NEAR(panel("Slot wall").Width, 62.1, 1e-9);
    EXPECT_NEAR(panel("Slot side wall").Length, 62.1, 1e-9);
    EXPECT_NEAR(panel("Slot side wall").Width, 20, 1e-9);
    // The front baffle stands the whole inner height with the slot's mouth through it, so the
    // shell's panels fill exactly the outside less the inside.
    EXPECT_NEAR(panel("Front baffle").Width, 364, 1e-9);
    EXPECT_EQ(PanelName(panel("Front baffle"), GetParam()),
        Typed("Front baffle, slot opening 300.0 × 20.0 mm", GetParam()));
    // The window's list gives the opening in both systems: 300 mm = 11.811″ → 11 13/16″,
    // 20 mm = 0.787″ → 13/16″; the copied list above stays in mm.
    EXPECT_EQ(PanelName(panel("Front baffle"), TUnitChoice { false, GetParam() }),
        Typed("Front baffle, slot opening 300.0 × 20.0 mm (11 13/16 × 13/16\")", GetParam()));
    EXPECT_EQ(PanelName(panel("Front baffle"), TUnitChoice { true, GetParam() }),
        Typed("Front baffle, slot opening 11 13/16 × 13/16\" (300.0 × 20.0 mm)", GetParam()));
    EXPECT_NEAR(PanelsVolume(plan, false), Product(plan.Outer) - Product(plan.Inner),
        1e-6 * Product(plan.Outer));
    EXPECT_NEAR(PanelsVolume(plan, true) - PanelsVolume(plan, false), 0.3778164e6, 1);
}

// Folded, the side wall runs to the back and a rising side wall closes the turn.
TEST_P(BuildPlanTest, NarrowSlotFoldsWithItsSideWalls)
{
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "50" },
        { EditFc, "30" } };
    TBuildTexts texts = SlotIn600By400("3", "30");
    texts.DoubleBaffle = true;
    const TBuildPlan plan = Plan(sheet, texts);
    ASSERT_EQ(plan.Problem, "");
    const TSlotPort &slot = *plan.Slot;
    ASSERT_TRUE(slot.Folded);
    const double t = 18;
    const double d = plan.Inner.Depth;
    EXPECT_NEAR(slot.InsideLength, slot.Length - 2 * t, 1e-9);
    EXPECT_NEAR(slot.WallLength, d - 30, 1e-9);
    EXPECT_NEAR(slot.RisingWallHeight, slot.InsideLength - d - t, 1e-9);
    EXPECT_NEAR(slot.SideWallLength, d, 1e-9);
    EXPECT_NEAR(slot.RisingSideWallHeight, t + slot.RisingWallHeight, 1e-9);
    // Its top, InsideLength - d + 30 up, leaves a gap below the 364 mm inside.
    EXPECT_LE(slot.InsideLength - d + 30 + 30, 364);
    const double air = 300 * 30 * slot.InsideLength;
    const double walls = 318 * t * (slot.WallLength + slot.RisingWallHeight) +
        t * 30 * (slot.SideWallLength + slot.RisingSideWallHeight);
    EXPECT_NEAR(plan.GrossVolume, 50 + (air + walls) / 1e6, 1e-6);
    // Both baffles are listed with the slot's opening.
    for (const char *name : { "Front baffle", "Second baffle" }) {
        const auto found = std::find_if(plan.Panels.begin(), plan.Panels.end(),
            [name](const TPanel &p) { return p.Name == name; });
        ASSERT_NE(found, plan.Panels.end()) << name;
        EXPECT_EQ(found->OpeningWidth, 300) << name;
        EXPECT_EQ(found->OpeningHeight, 30) << name;
    }
}

// What cannot be built is one sentence naming the nearest slot that can, and nothing is listed;
// a default the box cannot take gives way to the widest that fits.
TEST_P(BuildPlanTest, SlotThatDoesNotFitNamesTheNearestThatDoes)
{
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "50" },
        { EditFc, "50" } };
    // 560 mm and its 18 mm side wall do not fit across 564; 546 + 18 do.
    // 560 mm = 22.05″ → 22 1/16″, 20 mm → 13/16″, 564 mm = 22.20″ → 22 3/16″,
    // 546 mm = 21.50″ → 21 1/2″.
    const struct {
        bool ImperialFirst;
        const char *Start;
        const char *End;
    } orders[] = {
        { false, "A slot of 56.0 × 2.0 cm (22 1/16 × 13/16\"), ",
            ": with its side wall it is wider than the 56.4 cm (22 3/16\") inside: a slot "
            "54.6 cm (21 1/2\") wide fits, or choose a bigger box" },
        { true, "A slot of 22 1/16 × 13/16\" (56.0 × 2.0 cm), ",
            ": with its side wall it is wider than the 22 3/16\" (56.4 cm) inside: a slot "
            "21 1/2\" (54.6 cm) wide fits, or choose a bigger box" },
    };
    for (const auto &order : orders) {
        SCOPED_TRACE(order.ImperialFirst);
        TBuildTexts texts = SlotIn600By400("2", "56");
        texts.ImperialFirst = order.ImperialFirst;
        const TBuildPlan tooWide = Plan(sheet, texts);
        EXPECT_TRUE(tooWide.Panels.empty());
        const std::string start = Typed(order.Start, GetParam());
        EXPECT_EQ(tooWide.Problem.rfind(start, 0), 0u) << tooWide.Problem;
        const std::string end = Typed(order.End, GetParam());
        ASSERT_GE(tooWide.Problem.size(), end.size());
        EXPECT_EQ(tooWide.Problem.substr(tooWide.Problem.size() - end.size()), end);
    }

    // The area rule's 2.734039 · 50 / 2 = 68.4 cm is wider than the inside: the widest that
    // fits, the whole 564 mm inside with no side wall, is built.
    const TBuildPlan byDefault = Plan(sheet, SlotIn600By400("2", ""));
    ASSERT_EQ(byDefault.Problem, "");
    EXPECT_NEAR(byDefault.Slot->Width, 564, 1e-9);
    EXPECT_TRUE(byDefault.Slot->WholeWidth);
    EXPECT_TRUE(byDefault.Slot->Fits);
}

// Every panel is of some size and lies within the box's outside.
TEST(BuildGeometry, PanelProblemNamesAPanelOfNoSizeOrLargerThanTheOutside)
{
    const TBoxSize outer { 600, 400, 300 };
    // 564 mm = 22.20″ → 22 3/16″; 200 mm = 7.87″ → 7 7/8″; -3 mm = -0.12″ → -1/8″;
    // 600.5 mm = 23.64″ → 23 5/8″; 100 mm = 3.94″ → 3 15/16″; 500 mm = 19.69″ → 19 11/16″;
    // 450 mm = 17.72″ → 17 11/16″.
    const struct {
        TPanel Panel;
        const char *Problem;
        const char *ImperialFirst;
    } cases[] = {
        { { "Top", 1, 600, 300, 18 }, "", "" },
        { { "Sides", 2, 400, 300, 18 }, "", "" },
        { { "Slot wall", 1, 0, 564, 18 },
            "The slot wall would be 0.0 × 564.0 mm (0 × 22 3/16\"): this box cannot be built as "
            "drawn",
            "The slot wall would be 0 × 22 3/16\" (0.0 × 564.0 mm): this box cannot be built as "
            "drawn" },
        { { "Slot rising wall", 1, 200, -3, 18 },
            "The slot rising wall would be 200.0 × -3.0 mm (7 7/8 × -1/8\"): this box cannot be "
            "built as drawn",
            "The slot rising wall would be 7 7/8 × -1/8\" (200.0 × -3.0 mm): this box cannot be "
            "built as drawn" },
        { { "Slot wall", 1, 600.5, 100, 18 },
            "The slot wall, 600.5 × 100.0 mm (23 5/8 × 3 15/16\"), is larger than the box's "
            "outside: this box cannot be built as drawn",
            "The slot wall, 23 5/8 × 3 15/16\" (600.5 × 100.0 mm), is larger than the box's "
            "outside: this box cannot be built as drawn" },
        { { "Back", 1, 500, 450, 18 },
            "The back, 500.0 × 450.0 mm (19 11/16 × 17 11/16\"), is larger than the box's "
            "outside: this box cannot be built as drawn",
            "The back, 19 11/16 × 17 11/16\" (500.0 × 450.0 mm), is larger than the box's "
            "outside: this box cannot be built as drawn" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PanelProblem({ c.Panel }, outer, { false, '.' }), c.Problem) << c.Panel.Name;
        EXPECT_EQ(PanelProblem({ c.Panel }, outer, { true, '.' }), c.ImperialFirst) << c.Panel.Name;
    }
}

TEST_P(BuildPlanTest, SlotTallerThanTheRoomAboveItDoesNotFit)
{
    // 364 mm inside: a 17 cm gap, its 18 mm wall and 17 cm of air above take 358 mm; 18 cm take
    // 378 mm, and the front above the slot would be too low to open into.
    struct TCase {
        const char *Height;
        bool Fits;
    };
    // A narrow box, 164 mm inside, so the slot is short: 164 × 170 mm, De = 18.84 cm, about
    // 28 cm for 100 Hz in 20 l, straight in a box some 400 mm deep.
    const std::vector<TInput> sheet { { EditThickness, "1.8" }, { EditNetVolume, "20" },
        { EditFc, "100" } };
    for (const TCase row : { TCase { "17", true }, TCase { "18", false } }) {
        SCOPED_TRACE(row.Height);
        TBuildTexts texts = SlotIn600By400(row.Height, "16.4");
        texts.OuterWidth = "200";
        const TBuildPlan plan = Plan(sheet, texts);
        ASSERT_TRUE(plan.Slot);
        EXPECT_FALSE(plan.Slot->Folded);
        EXPECT_EQ(plan.Slot->Fits, row.Fits);
        // What does not fit is said before anything is listed.
        EXPECT_EQ(plan.Problem.empty(), row.Fits) << plan.Problem;
        EXPECT_EQ(plan.Panels.empty(), !row.Fits);
    }
}

TEST_P(BuildPlanTest, RoundPortFitsBehindTheBaffleTheSideOrNowhere)
{
    struct TCase {
        const char *Fc;
        double Hertz;
        TRoundPortPlace Place;
        bool Passed;
        const char *Says;
        const char *BaffleSays; // a port that fits nowhere starts on the baffle, as an elbow
    };
    // A port needs its length less 22 mm plus 100 mm. On the baffle, the 234 mm cut-out and the
    // port need 10 + 234 + 10 + 100 + 10 = 374 mm.
    const char *const both = "The cut-outs and the port fit the baffle: they need 374 × 254 mm";
    const char *const alone = "The cut-out fits the baffle: it needs 254 × 254 mm";
    const TCase cases[] = {
        { "75", 75, TRoundPortPlace::Baffle, true, "fits through the baffle", both },
        { "50", 50, TRoundPortPlace::SidePanel, true, "side panel", alone },
        { "36.9", 36.9, TRoundPortPlace::Nowhere, false, "Use a slot port or a port with an elbow",
            both },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Fc);
        std::vector<TInput> inputs = WalkthroughBox;
        inputs.push_back({ EditFc, row.Fc });
        const TBuildPlan plan = Plan(inputs);
        ASSERT_EQ(plan.Problem, "");
        // The place from the hand-worked length and the golden inside of what it leaves.
        const double length = HelmholtzLengthMm(row.Hertz, 10, 26.18);
        const TBoxSize inside =
            GoldenInside(28.18 + std::numbers::pi / 4 * 100 * (length - 22) / 1e4);
        const double need = length - 22 + 100;
        EXPECT_EQ(row.Place == TRoundPortPlace::Baffle, need <= inside.Depth);
        EXPECT_EQ(row.Place == TRoundPortPlace::Nowhere, need > inside.Width);
        EXPECT_EQ(plan.RoundPortPlace, row.Place);
        EXPECT_EQ(plan.Checks.at(2).Passed, row.Passed);
        EXPECT_NE(plan.Checks.at(2).Text.find(row.Says), std::string::npos)
            << plan.Checks.at(2).Text;
        EXPECT_EQ(plan.Checks.at(0).Text.rfind(row.BaffleSays, 0), 0u) << plan.Checks.at(0).Text;
    }
}

TEST_P(BuildPlanTest, CutListOfAButtJointedBox)
{
    // 500 × 300 mm outside of 20 mm material, 23.92 l = 460 × 260 × 200 mm inside.
    TBuildTexts texts;
    // The walls take 40 mm from each dimension, leaving 460 × 260 mm, and 23 920 000 / (460 · 260)
    // gives a depth of exactly 200 mm.
    texts.OuterWidth = "500";
    texts.OuterHeight = "300";
    const TBuildPlan plan = Plan({ { EditThickness, "2" }, { EditTotalVolume, "23.92" } }, texts);
    ASSERT_EQ(plan.Problem, "");
    // The joints decide the lengths. Top and bottom run the full 500 mm of the outside, the sides
    // stand between them at 260 mm, and front and back sit within all four at 460 × 260 mm. Top,
    // bottom and sides take the full 240 mm depth, so no corner is counted twice.
    const std::string expected = Typed("Dimension\tWidth (mm)\tHeight (mm)\tDepth (mm)\n"
                                       "Outside\t500.0\t300.0\t240.0\n"
                                       "Inside\t460.0\t260.0\t200.0\n"
                                       "\n"
                                       "Panel\tCount\tLength (mm)\tWidth (mm)\tThickness (mm)\n"
                                       "Front baffle\t1\t460.0\t260.0\t20.0\n"
                                       "Back\t1\t460.0\t260.0\t20.0\n"
                                       "Top\t1\t500.0\t240.0\t20.0\n"
                                       "Bottom\t1\t500.0\t240.0\t20.0\n"
                                       "Sides\t2\t260.0\t240.0\t20.0\n",
        GetParam());
    EXPECT_EQ(CutListTable(plan.Outer, plan.Inner, plan.Panels, GetParam()), expected);
    // 2 · 460 · 260 + 2 · 500 · 240 + 2 · 260 · 240 mm² = 0.604 m²; 36 l - 23.92 l of MDF.
    EXPECT_NEAR(plan.PanelArea, 0.604, 1e-9);
    // No density is typed, so the default of 750 kg/m³ applies: 0.604 m² · 0.02 m = 0.01208 m³, or
    // 9.06 kg.
    EXPECT_NEAR(plan.Weight, 0.01208 * 750, 1e-9);
}

TEST_P(BuildPlanTest, ChecksSayWhatDoesNotFit)
{
    // 460 × 260 × 200 mm inside, 20 mm material.
    const std::vector<TInput> box { { EditThickness, "2" }, { EditTotalVolume, "23.92" } };
    // An empty cut-out or depth stands for the default of the driver size chosen by Size, the
    // index in the sheet's list.
    struct TCase {
        const char *Name;
        int Size;
        const char *Cutout;
        const char *Depth;
        bool BafflePassed;
        bool DepthPassed;
    };
    // The typed values are pairs around a limit, and an exact fit passes. 240 + 20 = 260 mm fills
    // the inside height where 241 needs 261; 210 + 10 = 220 mm fills the 200 mm depth plus the 20
    // mm baffle where 211 needs 221.
    const TCase cases[] = {
        // 234 + 2 · 10 = 254 of 260 mm; 127 + 10 of 220 mm behind the mounting face
        { "10-inch defaults", 1, "", "", true, true },
        // 282 + 20 = 302 mm of 260
        { "12-inch default cut-out", 2, "", "", false, true },
        { "cut-out of 240 mm", 1, "240", "", true, true },
        { "cut-out of 241 mm", 1, "241", "", false, true },
        { "mounting depth of 210 mm", 1, "", "210", true, true },
        { "mounting depth of 211 mm", 1, "", "211", true, false },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        // The sheet keeps the last row's selection, so each row must choose its own size before
        // the plan is made.
        Sheet.SelectIndex(ComboBoxSize, row.Size);
        TBuildTexts texts;
        texts.OuterWidth = "500";
        texts.OuterHeight = "300";
        texts.CutoutDiameter = row.Cutout;
        texts.MountingDepth = row.Depth;
        const TBuildPlan plan = Plan(box, texts);
        ASSERT_EQ(plan.Problem, "");
        EXPECT_EQ(plan.Checks.at(0).Passed, row.BafflePassed) << plan.Checks.at(0).Text;
        EXPECT_EQ(plan.Checks.at(1).Passed, row.DepthPassed) << plan.Checks.at(1).Text;
    }
}

TEST_P(BuildPlanTest, TwoDriversAndThePortSitInARow)
{
    // Two 10-inch drivers (frames 254 mm) and a 10 cm port on a 460 mm wide face:
    // 10 + 117 + 264 + 127 + 10 + 100 + 10 = 638 mm needed.
    Sheet.SelectIndex(ComboBoxElements, 1);
    TBuildTexts texts;
    texts.OuterWidth = "700";
    const TBuildPlan plan = Plan({ { EditThickness, "2" }, { EditNetVolume, "36" },
                                     { EditFc, "70" }, { EditPortDiameter, "10" } },
        texts);
    ASSERT_EQ(plan.Problem, "");
    ASSERT_EQ(plan.Baffle.Cutouts.size(), 2u);
    EXPECT_NEAR(plan.Baffle.NeededWidth, 638, 1e-9);
    EXPECT_NEAR(plan.Baffle.Cutouts[1].X - plan.Baffle.Cutouts[0].X, 264, 1e-9);
    ASSERT_TRUE(plan.Baffle.RoundPort);
    EXPECT_NEAR(plan.Baffle.RoundPort->X - plan.Baffle.Cutouts[1].X, 127 + 10 + 50, 1e-9);
    // The row is centred on the 660 mm inside: 11 mm spare either side of the margins.
    EXPECT_NEAR(plan.Baffle.Cutouts[0].X, 20 + 11 + 10 + 117, 1e-9);
}

TEST_P(BuildPlanTest, InputsThatDoNotServeAreNamed)
{
    struct TCase {
        const char *Name;
        std::vector<TInput> Inputs;
        TBuildTexts Texts;
        const char *Problem;
    };
    const std::vector<TInput> box { { EditThickness, "2" }, { EditTotalVolume, "23.92" } };
    TBuildTexts unreadable;
    unreadable.OuterHeight = "3x";
    TBuildTexts allFixed;
    allFixed.OuterWidth = allFixed.OuterHeight = allFixed.OuterDepth = "400";
    TBuildTexts thin;
    thin.OuterHeight = "40";
    TBuildTexts slot;
    slot.Port = TPortKind::Slot;
    TBuildTexts narrowSlot = slot;
    narrowSlot.SlotHeight = "0.1";
    narrowSlot.SlotWidth = "46";
    narrowSlot.OuterWidth = "500";
    TBuildTexts thinImperial = thin;
    thinImperial.ImperialFirst = true;
    TBuildTexts narrowSlotImperial = narrowSlot;
    narrowSlotImperial.ImperialFirst = true;
    const TCase cases[] = {
        { "no thickness", { { EditTotalVolume, "23.92" } }, {},
            "Enter the thickness to work out the box" },
        { "no total volume", { { EditThickness, "2" } }, {},
            "Enter the total volume to work out the box" },
        { "unreadable outer height", box, unreadable,
            "Correct the outer height to work out the box: '3x' is not a valid floating point "
            "value" },
        { "zero thickness", { { EditThickness, "0" } }, {},
            "The thickness must be above zero to work out the box" },
        { "all three fixed", box, allFixed,
            "Leave one of the outer width, height and depth free: the volume sets it" },
        { "height within the walls", box, thin,
            "An outer height of 40 mm (1 9/16\") leaves no room inside walls of 40 mm (1 9/16\") "
            "in all" },
        { "slot without a height", box, slot, "Enter the slot height to work out the box" },
        { "slot without Fc", { { EditThickness, "2" }, { EditNetVolume, "30" } }, narrowSlot,
            "Enter Fc to work out the box" },
        // 460 × 1 mm: De = 2√(46/π) cm = 2.42 cm needs 23562.5 · 5.86 / (60² · 30) = 1.28 cm
        // less its end correction of 1.77 cm, shorter than nothing.
        { "slot too small to tune",
            { { EditThickness, "2" }, { EditNetVolume, "30" }, { EditFc, "60" } }, narrowSlot,
            "A slot of 460 × 1 mm (18 1/8 × 1/16\") cannot tune as high as 60.0 Hz: choose a "
            "larger slot height" },
        // Imperial first, the lengths turn round: 40 mm = 1.575″ → 1 9/16″; 460 mm = 18.11″ →
        // 18 1/8″, 1 mm = 0.039″ → 1/16″.
        { "height within the walls, imperial first", box, thinImperial,
            "An outer height of 1 9/16\" (40 mm) leaves no room inside walls of 1 9/16\" (40 mm) "
            "in all" },
        { "slot too small to tune, imperial first",
            { { EditThickness, "2" }, { EditNetVolume, "30" }, { EditFc, "60" } },
            narrowSlotImperial,
            "A slot of 18 1/8 × 1/16\" (460 × 1 mm) cannot tune as high as 60.0 Hz: choose a "
            "larger slot height" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        Sheet.ResetDesign();
        EXPECT_EQ(Plan(row.Inputs, row.Texts).Problem, Typed(row.Problem, GetParam()));
    }
}

TEST_P(BuildPlanTest, SummaryGivesBothSystemsEitherWayRound)
{
    TBuildTexts texts;
    texts.OuterWidth = "500";
    texts.OuterHeight = "300";
    texts.Density = "600";
    const TBuildPlan plan = Plan({ { EditThickness, "2" }, { EditTotalVolume, "23.92" } }, texts);
    ASSERT_EQ(plan.Problem, "");
    // 500 mm = 19.685″ → 19 11/16″; 300 mm = 11.811″ → 11 13/16″; 240 mm = 9.449″ → 9 7/16″;
    // 0.604 m² = 6.50 ft²; 0.01208 m³ · 600 = 7.248 kg = 15.98 lb.
    const TBuildSummary metric = SummarizeBuild(plan, { false, GetParam() });
    EXPECT_EQ(metric.Outside,
        Typed("Outside: 500.0 × 300.0 × 240.0 mm (19 11/16 × 11 13/16 × 9 7/16\")", GetParam()));
    EXPECT_EQ(metric.GrossVolume,
        Typed("Gross volume: 23.92 l (0.84 ft³), the sheet's Total volume", GetParam()));
    EXPECT_EQ(metric.PanelArea, Typed("Panel area: 0.60 m² (6.50 ft²)", GetParam()));
    EXPECT_EQ(metric.Weight, Typed("Weight: 7.2 kg (16.0 lb) at 600 kg/m³", GetParam()));
    const TBuildSummary imperial = SummarizeBuild(plan, { true, GetParam() });
    EXPECT_EQ(imperial.Inside,
        Typed("Inside: 18 1/8 × 10 1/4 × 7 7/8\" (460.0 × 260.0 × 200.0 mm)", GetParam()));
    ASSERT_EQ(imperial.CutList.size(), 6u);
    EXPECT_EQ(imperial.CutList[5],
        (std::vector<std::string> { "Sides", "2", Typed("10 1/4\" (260.0 mm)", GetParam()),
            Typed("9 7/16\" (240.0 mm)", GetParam()), Typed("13/16\" (20.0 mm)", GetParam()) }));
}

TEST_P(BuildPlanTest, DensityOutOfRangeIsNamed)
{
    struct TCase {
        const char *Density;
        double Weighed; // kg/m³ the box is weighed at; 0: out of range, named
    };
    const TCase cases[] = { { "99.9", 0 }, { "100", 100 }, { "2000", 2000 }, { "2000.5", 0 },
        { "1e9", 0 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Density);
        TBuildTexts texts;
        texts.Density = row.Density;
        const TBuildPlan plan =
            Plan({ { EditThickness, "2" }, { EditTotalVolume, "23.92" } }, texts);
        if (row.Weighed > 0) {
            EXPECT_EQ(plan.Problem, "");
            EXPECT_DOUBLE_EQ(plan.Density, row.Weighed);
        } else
            EXPECT_EQ(plan.Problem,
                "Correct the density to work out the box: " + Typed(row.Density, GetParam()) +
                    " kg/m³ is out of range, it takes 100 to 2000");
    }
}

// Runs each test of the fixture twice, once with "." and once with ",", so a number read or
// written with a fixed separator fails in one of the runs.
INSTANTIATE_TEST_SUITE_P(Separators, BuildPlanTest, testing::Values('.', ','), SeparatorName);

TEST(UnitTexts, InchesToTheSixteenth)
{
    struct TCase {
        double Millimetres;
        const char *Expected;
    };
    const TCase cases[] = { { 513.4, "20 3/16\"" }, { 25.4, "1\"" }, { 1.6, "1/16\"" },
        { 0.4, "0\"" }, { 12.7, "1/2\"" }, { 25.4 * 15.97, "16\"" }, { -12.7, "-1/2\"" },
        { 25.4 * (3 + 6.0 / 16), "3 3/8\"" } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Millimetres);
        EXPECT_EQ(InchText(row.Millimetres), row.Expected);
    }
    EXPECT_EQ(VolumeText(28.316846592, { false, ',' }), "28,32 l (1,00 ft³)");
    EXPECT_EQ(LengthText(25.4, { true, '.' }), "1\" (25.4 mm)");
}

// A hole to cut gives each of its lengths in both systems, in the chosen order: 282 mm =
// 11.10″ → 11 1/8″, 256.7 mm = 10.11″ → 10 1/8″, 158.7 mm = 6.248″ → 6 1/4″.
TEST(UnitTexts, BaffleHoleSentenceEitherWayRound)
{
    const TBaffleHole hole { "Driver 1", 282, 256.7, 158.7 };
    const struct {
        TUnitChoice Units;
        const char *Sentence;
    } cases[] = {
        { { false, '.' },
            "Driver 1: 282.0 mm (11 1/8\") hole, centre 256.7 mm (10 1/8\") from the panel's "
            "left edge and 158.7 mm (6 1/4\") from its bottom edge" },
        { { true, '.' },
            "Driver 1: 11 1/8\" (282.0 mm) hole, centre 10 1/8\" (256.7 mm) from the panel's "
            "left edge and 6 1/4\" (158.7 mm) from its bottom edge" },
        { { true, ',' },
            "Driver 1: 11 1/8\" (282,0 mm) hole, centre 10 1/8\" (256,7 mm) from the panel's "
            "left edge and 6 1/4\" (158,7 mm) from its bottom edge" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(BaffleHoleSentence(hole, c.Units), c.Sentence);
}

// Slot sizes are entered in cm and shown so: 246 mm = 9.685″ → 9 11/16″, 50 mm = 1.969″ →
// 1 15/16″.
TEST(UnitTexts, CentimetreSizesEitherWayRound)
{
    EXPECT_EQ(
        CentimetreSizeText({ 246, 50 }, { false, ',' }), "24,6 × 5,0 cm (9 11/16 × 1 15/16\")");
    EXPECT_EQ(
        CentimetreSizeText({ 246, 50 }, { true, '.' }), "9 11/16 × 1 15/16\" (24.6 × 5.0 cm)");
}

TEST(DriverSizes, FramesAreTheListsInches)
{
    // Index 0 is the 8-inch driver and index 2 the 12-inch one: 8 · 25.4 = 203.2 and 12 · 25.4 =
    // 304.8 mm.
    EXPECT_DOUBLE_EQ(DriverSizeFor(0).Frame, 203.2);
    EXPECT_DOUBLE_EQ(DriverSizeFor(2).Frame, 304.8);
    // The frame has to rest on the baffle around the hole, so the cut-out must stay smaller for
    // each size.
    for (int index : { 0, 1, 2 })
        EXPECT_LT(DriverSizeFor(index).Cutout, DriverSizeFor(index).Frame);
}

} // namespace
