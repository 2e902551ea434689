/*
 * Checks how a driver's texts go into a design's sheet and extras, and how they come back out.
 * Each test builds its own TDesign and sets the sheet's decimal separator before the driver is
 * taken, then calls TakeDriverIntoDesign and reads single fields. The last test goes the other way
 * as well and gathers the design's driver with DriverTextsOfDesign.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "drivers/driver_design.h"
#include "sheet/design_sheet.h"
#include "tests/core/typed_driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

TEST(TDriverDesignTest, ADriverWithoutDisplacementBringsItsSizesTypicalVolume)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    sheet.SetDecimalSeparator('.');
    TakeDriverIntoDesign(TypedW12(), design);
    EXPECT_EQ(sheet.Text(EditName), "Acme W12");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxSize), 2);
    EXPECT_EQ(sheet.Text(EditSpeakerVolume), "2.8"); // the 12-inch size's own
    // The standard cascade ran: the box follows from the driver.
    EXPECT_FALSE(sheet.Text(EditNetVolume).empty());
    EXPECT_FALSE(sheet.Text(EditFc).empty());
}

TEST(TDriverDesignTest, LockedEditsAndWhatTheDriverLacksStayAsTheyWere)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    sheet.SetDecimalSeparator('.');
    sheet.SetText(EditVas, "70");
    // The lock is what keeps 70 here: TypedW12 brings a Vas of its own, which would otherwise take
    // its place.
    sheet.LockEdit(EditVas);
    sheet.SelectIndex(ComboBoxSize, 0);
    TDriverTexts driver = TypedW12();
    // An empty text means that the driver lacks the value, so Size, Qts and Pe must leave the
    // design's index 0, 0.41 and 250 as they are.
    driver.Size.clear();
    driver.Qts.clear();
    driver.Volume = "3.5";
    sheet.SetText(EditQts, "0.41");
    TDesignExtras &extras = design.Extras();
    extras.SetText(Key::Pe, "250");
    extras.SetText(Key::AmplifierPower, "800");
    driver.Pe.clear();
    TakeDriverIntoDesign(driver, design);
    EXPECT_EQ(sheet.Text(EditVas), "70");
    EXPECT_EQ(sheet.Text(EditQts), "0.41");
    EXPECT_EQ(sheet.Text(EditFs), "28.5");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxSize), 0);
    EXPECT_EQ(sheet.Text(EditSpeakerVolume), "3.5");
    EXPECT_EQ(extras.Text(Key::Pe), "250");
    EXPECT_EQ(extras.Text(Key::AmplifierPower), "800"); // not the driver's
    EXPECT_EQ(extras.Text(Key::Sd), "506.7");
}

TEST(TDriverDesignTest, TheDesignsDriverIsItsNameFiveFieldsAndThePanel)
{
    TDesign design;
    const TDesignExtras &extras = design.Extras();
    design.Sheet().SetDecimalSeparator(',');
    TakeDriverIntoDesign(TypedW12(','), design);
    EXPECT_EQ(extras.Text(Key::Sd), "506,7");
    EXPECT_EQ(extras.Text(Key::Xmax), "12,5");
    EXPECT_EQ(extras.Text(Key::Re), "3,6");
    EXPECT_EQ(extras.Text(Key::Qes), "0,41");
    EXPECT_EQ(extras.Text(Key::Pe), "500");
    TDriverTexts expected = TypedW12(',');
    // The sheet holds one name, so maker and model come back joined in Model and Maker stays
    // empty. The 2,8 is the typical volume of the size, which the design now has though the driver
    // brought none.
    expected.Maker.clear();
    expected.Model = "Acme W12";
    expected.Volume = "2,8";
    EXPECT_EQ(DriverTextsOfDesign(design), expected);
}

} // namespace
