#include "construction/build_driver.h"
#include "construction/build_plan.h"
#include "construction/build_settings.h"
#include "construction/cut_list.h"
#include "construction/magnet_space.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "drivers/driver_design.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_record.h"
#include "sheet/design_sheet.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

struct TInput {
    TField Field;
    const char *Text; // with "." for the separator
};

void Type(TDesignSheet &sheet, std::initializer_list<TInput> inputs)
{
    for (const TInput &input : inputs)
        sheet.SetText(input.Field, Typed(input.Text, sheet.DecimalSeparator()));
}

// A box of gross litres with a 10 cm port through one wall of thickness cm, cut to length cm, and
// no driver volume: the net volume leaves the port's air out of the gross, π/4·10²·(L - t) cm³, and
// Fc is what Fb² = 23562.5·D²/(Vb·(L + 0.732·D)) gives for a port a twentieth of a millimetre
// shorter, which the build cuts, rounded up to the tenth of a millimetre, to L.
void TypeBoxWithPort(TDesignSheet &sheet, double thickness, double gross, double length)
{
    const double netVolume = gross - 3.14159265358979 / 4 * 100 * (length - thickness) / 1000;
    const double fc = std::sqrt(23562.5 * 100 / (netVolume * (length - 0.005 + 7.32)));
    const auto text = [](double value) { // six decimals, with "."
        char digits[32];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6).ptr;
        return std::string(digits, end);
    };
    const std::string thicknessText = text(thickness);
    const std::string netText = text(netVolume);
    const std::string fcText = text(fc);
    Type(sheet,
        { { EditThickness, thicknessText.c_str() }, { EditNetVolume, netText.c_str() },
            { EditFc, fcText.c_str() }, { EditPortDiameter, "10" }, { EditSpeakerVolume, "" } });
}

// 31.95 l, 2.2 cm material and a 10 cm port of the given length in cm.
void TypeWalkthroughBox(TDesignSheet &sheet, char separator, double portLength)
{
    sheet.SetDecimalSeparator(separator);
    TypeBoxWithPort(sheet, 2.2, 31.95, portLength);
}

TEST(BuildDriverTest, EachSizeFromTheFirstThatHasIt)
{
    struct TCase {
        const char *Name;
        TBuildTexts Texts;
        double Frame, Cutout, Depth;
        TSizeSource FrameSource, CutoutSource, DepthSource;
    };
    using enum TSizeSource;
    TBuildTexts frameOnly;
    frameOnly.LibraryFrame = "381";
    TBuildTexts library = frameOnly;
    library.LibraryDepth = "190";
    TBuildTexts typed = library;
    typed.CutoutDiameter = "350";
    typed.MountingDepth = "185";
    const TCase cases[] = {
        // The 12″ item: 12 · 25.4 = 304.8 mm, 11.1″ and 6″ rounded.
        { "the Size item", {}, 304.8, 282, 152, SizeItem, SizeItem, SizeItem },
        // 0.9 · 381 = 342.9, 0.5 · 381 = 190.5
        { "a library frame alone", frameOnly, 381, 342.9, 190.5, Library, FromFrame, FromFrame },
        { "a library frame and depth", library, 381, 342.9, 190, Library, FromFrame, Library },
        { "typed over the library", typed, 381, 350, 185, Library, Typed, Typed },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const TBuildDriver driver = BuildDriverFor(2, row.Texts, '.');
        EXPECT_EQ(driver.Problem, "");
        EXPECT_NEAR(driver.Frame, row.Frame, 1e-9);
        EXPECT_NEAR(driver.Cutout, row.Cutout, 1e-9);
        EXPECT_NEAR(driver.MountingDepth, row.Depth, 1e-9);
        EXPECT_EQ(driver.FrameSource, row.FrameSource);
        EXPECT_EQ(driver.CutoutSource, row.CutoutSource);
        EXPECT_EQ(driver.DepthSource, row.DepthSource);
    }
    EXPECT_EQ(BuildDriverSentence(BuildDriverFor(2, library, '.'), { false, '.' }),
        "The driver: 381 mm (15\") frame from the driver library, 343 mm (13 1/2\") cut-out "
        "estimated from the frame (check it on the driver before cutting), 190 mm (7 1/2\") "
        "mounting depth from the driver library");
    EXPECT_EQ(BuildDriverSentence(BuildDriverFor(2, library, '.'), { true, '.' }),
        "The driver: 15\" (381 mm) frame from the driver library, 13 1/2\" (343 mm) cut-out "
        "estimated from the frame (check it on the driver before cutting), 7 1/2\" (190 mm) "
        "mounting depth from the driver library");
    TBuildTexts unreadable;
    unreadable.LibraryDepth = "19x";
    EXPECT_NE(BuildDriverFor(2, unreadable, '.').Problem.find("the library mounting depth"),
        std::string::npos);
}

// A 15″ driver (Outer 0.381 m, Depth 0.19 m) used from the library, in a 30 l box of 18 mm
// material with a 10 cm port cut to 8 cm. The Size list stops at 12″.
class FifteenInchTest : public testing::Test {
protected:
    FifteenInchTest()
    {
        TDesignSheet &sheet = Design.Sheet();
        sheet.SetDecimalSeparator('.');
        TDriverRecord record;
        record.SetValue(DriverKey::Brand, "Acme");
        record.SetValue(DriverKey::Model, "W15");
        record.SetNumber(DriverKey::Outer, 0.381);
        record.SetNumber(DriverKey::Depth, 0.19);
        Design.Extras().SetText(Key::CutoutDiameter, "282"); // typed for the driver before
        TakeDriverIntoDesign(DriverTexts(record, '.'), Design);
        TypeBoxWithPort(sheet, 1.8, 30, 8);
    }

    TBuildPlan Plan(const char *outerHeight = "")
    {
        TBuildTexts texts = BuildTextsFromExtras(Design.Extras());
        texts.OuterHeight = outerHeight;
        return PlanBuild(Design.Sheet(), texts);
    }

    TDesign Design;
};

TEST_F(FifteenInchTest, StaysFifteenInchesAndTheBaffleGrowsForIt)
{
    EXPECT_EQ(Design.Sheet().SelectedIndex(ComboBoxSize), 2); // the list's nearest, 12″
    EXPECT_EQ(Design.Extras().Text(Key::CutoutDiameter), "");
    const TBuildPlan plan = Plan();
    ASSERT_EQ(plan.Problem, "");
    EXPECT_NEAR(plan.Driver.Frame, 381, 1e-9);
    EXPECT_NEAR(plan.Driver.Cutout, 342.9, 1e-9);
    EXPECT_NEAR(plan.Driver.MountingDepth, 190, 1e-9);
    // Golden: h = ∛(30e6 / (1.618 · 0.618)) = 310.7311, w = 502.7630, d = 192.0318. The cut-out
    // needs 342.9 + 2 · 10 = 362.9 mm of height, the row 10 + 171.45 + 190.5 + 10 + 100 + 10 =
    // 491.95 mm of the width; so the height grows and d = 30e6 / (502.7630 · 362.9) = 164.4262.
    ASSERT_TRUE(plan.GoldenInner);
    EXPECT_NEAR(plan.GoldenInner->Height, 310.7311, 1e-3);
    EXPECT_NEAR(plan.Inner.Width, 502.7630, 1e-3);
    EXPECT_NEAR(plan.Inner.Height, 362.9, 1e-9);
    EXPECT_NEAR(plan.Inner.Depth, 164.4262, 1e-3);
    EXPECT_TRUE(plan.Checks.at(0).Passed);
    EXPECT_NE(
        plan.Checks.at(0).Text.find("To hold them the inside is 363 mm (14 5/16\") high instead "
                                    "of 311 mm (12 1/4\") and 164 mm (6 1/2\") deep "
                                    "instead of 192 mm (7 9/16\"), for the same volume"),
        std::string::npos)
        << plan.Checks.at(0).Text;
    // 190 + 10 mm behind the mounting face, and the box has 18 + 164.4 = 182.4.
    EXPECT_FALSE(plan.Checks.at(1).Passed);
    EXPECT_EQ(plan.RoundPortPlace, TRoundPortPlace::Baffle); // 80 - 18 + 100 = 162 ≤ 164.4
}

TEST_F(FifteenInchTest, WithTheHeightFixedItSaysByHowMuchItDoesNotFit)
{
    const TBuildPlan plan = Plan("350");
    ASSERT_EQ(plan.Problem, "");
    EXPECT_FALSE(plan.GoldenInner);
    // 350 - 2 · 18 = 314 mm inside, 362.9 needed: 48.9, rounded up.
    EXPECT_FALSE(plan.Checks.at(0).Passed);
    EXPECT_NE(plan.Checks.at(0).Text.find("49 mm (1 15/16\") too low"), std::string::npos)
        << plan.Checks.at(0).Text;
}

// Whether a point is inside the space behind a driver: a cylinder of the frame's radius plus the
// clearance along the depth, to the mounting depth plus the clearance.
bool InMagnetSpace(const TBuildPlan &plan, double x, double y, double z)
{
    for (const TCircle &cutout : plan.Baffle.Cutouts)
        if (z < plan.Driver.MountingDepth + 10 &&
            std::hypot(x - cutout.X, y - cutout.Y) < plan.Driver.Frame / 2 + 10)
            return true;
    return false;
}

// The side port's tube and a diameter of air before its end, sampled on a grid of 2 mm.
bool SidePortMeetsAMagnet(const TBuildPlan &plan)
{
    const TCircle &port = *plan.SidePort;
    const double radius = port.Diameter / 2;
    for (double x = plan.Outer.Width - plan.RoundPortLength - port.Diameter; x <= plan.Outer.Width;
         x += 2)
        for (double dy = -radius; dy <= radius; dy += 2)
            for (double dz = -radius; dz <= radius; dz += 2)
                if (std::hypot(dy, dz) <= radius &&
                    InMagnetSpace(plan, x, port.Y + dy, port.X + dz))
                    return true;
    return false;
}

TEST(MagnetSpaceTest, APortThroughTheSideKeepsOutOfTheMagnetsSpace)
{
    // 31.95 l golden, 22 mm walls: 513.4 × 317.3 × 196.1 inside. Cut to 30 cm, the 10 cm port is
    // too long for the depth and goes through the side, reaching past the 10″ driver's centre.
    TDesignSheet sheet;
    TypeWalkthroughBox(sheet, '.', 30);
    struct TCase {
        const char *Depth;
        bool Clear;
        double FromFront; // hand-worked
    };
    // The inside runs from 22 to 218.1 mm behind the front, its middle 120.05. 60 mm deep, the
    // space ends 70 mm behind the front, and the port, 70.05 to 170.05, clears it in the middle.
    // 80 mm deep it ends at 90; behind it 128 mm, the centre at (90 + 218.1) / 2 = 154.05. The
    // 10″ item's 127 mm leave 218.1 - 137 = 81 mm there, less than the port, and
    // (317.3 - 254 - 20) / 2 = 21.7 mm above and below the frame, so it fits nowhere.
    const TCase cases[] { { "60", true, 120.0528 }, { "80", true, 154.0528 }, { "", false, 0 } };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Depth);
        TBuildTexts texts;
        texts.MountingDepth = row.Depth;
        const TBuildPlan plan = PlanBuild(sheet, texts);
        ASSERT_EQ(plan.Problem, "");
        ASSERT_EQ(plan.RoundPortPlace, TRoundPortPlace::SidePanel);
        EXPECT_EQ(plan.SidePort.has_value(), row.Clear);
        EXPECT_EQ(plan.Checks.at(3).Passed, row.Clear) << plan.Checks.at(3).Text;
        if (!row.Clear) {
            EXPECT_NE(plan.Checks.at(3).Text.find("use a slot port"), std::string::npos);
            continue;
        }
        EXPECT_NEAR(plan.SidePort->X, row.FromFront, 1e-3);
        EXPECT_FALSE(SidePortMeetsAMagnet(plan));
    }
}

TEST(MagnetSpaceTest, TheDriversSitAboveTheSlotsWallClearOfIt)
{
    // 600 wide, 18 mm: a 6 cm slot and its wall take 78 mm of the inside's height. The 12″
    // driver needs 152.4 + 10 below its centre, to keep its frame's footprint 10 mm above the
    // wall, and 141 + 10 above it: 313.4 mm above the wall, centre ≥ 18 + 60 + 18 + 162.4 =
    // 258.4 from the bottom, however the height grows to give it.
    TDesignSheet sheet;
    sheet.SetDecimalSeparator('.');
    sheet.SelectIndex(ComboBoxSize, 2);
    Type(sheet, { { EditThickness, "1.8" }, { EditNetVolume, "50" }, { EditFc, "35" } });
    TBuildTexts texts;
    texts.OuterWidth = "600";
    texts.Port = TPortKind::Slot;
    texts.SlotHeight = "6";
    const TBuildPlan plan = PlanBuild(sheet, texts);
    ASSERT_EQ(plan.Problem, "");
    ASSERT_EQ(plan.Baffle.Cutouts.size(), 1u);
    EXPECT_GE(plan.Baffle.Cutouts[0].Y, 258.4 - 1e-9);
    EXPECT_LE(plan.Baffle.Cutouts[0].Y + 141 + 10, 18 + plan.Inner.Height + 1e-9);
    EXPECT_TRUE(plan.Baffle.Fits);
    EXPECT_TRUE(plan.Checks.at(3).Passed) << plan.Checks.at(3).Text;
    // Fixed at 380 high, the inside is 344: 266 above the wall, 47.4 too few, rounded up.
    texts.OuterHeight = "380";
    const TBuildPlan low = PlanBuild(sheet, texts);
    ASSERT_EQ(low.Problem, "");
    EXPECT_FALSE(low.Checks.at(0).Passed);
    EXPECT_NE(low.Checks.at(0).Text.find("48 mm (1 7/8\") too low"), std::string::npos)
        << low.Checks.at(0).Text;
}

TEST(CutoutTableTest, EachHoleFromItsPanelsLeftAndBottomEdges)
{
    // 31.95 l golden, 22 mm walls: 513.4283 × 317.3228 inside. The 10″ item's 234 mm cut-out
    // and the 10 cm port need 10 + 234 + 10 + 100 + 10 = 374 mm, centred: 69.7142 mm spare on
    // either side. From the front baffle's left edge the driver is at 69.7142 + 10 + 117 =
    // 196.7142, the port 127 + 10 + 50 further at 383.7142; both half the height up, 158.6614.
    // The second baffle covers the whole front: 22 mm more each way.
    TDesignSheet sheet;
    TypeWalkthroughBox(sheet, ',', 10);
    TBuildTexts texts;
    texts.DoubleBaffle = true;
    const TBuildPlan plan = PlanBuild(sheet, texts);
    ASSERT_EQ(plan.Problem, "");
    EXPECT_EQ(CutoutTable(BaffleHoles(plan), ','),
        "Cut-out\tCount\tDiameter (mm)\tCentre from left (mm)\tCentre from bottom (mm)\n"
        "Driver 1\t1\t234,0\t196,7\t158,7\n"
        "Port\t1\t100,0\t383,7\t158,7\n"
        "Driver 1, second baffle\t1\t234,0\t218,7\t180,7\n"
        "Port, second baffle\t1\t100,0\t405,7\t180,7\n");
    EXPECT_EQ(CutoutTable({}, ','), "");
}

} // namespace
