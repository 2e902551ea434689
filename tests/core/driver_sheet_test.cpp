/*
 * Tests how a driver's texts get into a design sheet and back out. TakeDriverIntoSheet writes the
 * driver into a TDesignSheet and lets the calculations follow, and DriverTextsOfSheet reads a
 * driver back from the fields. W12 supplies the driver, typed with the same decimal separator the
 * sheet is set to.
 */
#include "drivers/driver_sheet.h"
#include "sheet/design_sheet.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum TField;

TDriverTexts W12(char separator = '.')
{
    TDriverTexts driver;
    driver.Maker = "Acme";
    driver.Model = "W12";
    driver.Vas = Typed("56.6", separator);
    driver.Fs = Typed("28.5", separator);
    driver.Qts = Typed("0.38", separator);
    driver.Size = "12\"";
    return driver;
}

TEST(TDriverSheetTest, ADriverWithoutDisplacementBringsItsSizesTypicalVolume)
{
    TDesignSheet sheet;
    sheet.SetDecimalSeparator('.');
    TakeDriverIntoSheet(W12(), sheet);
    EXPECT_EQ(sheet.Text(EditName), "Acme W12");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxSize), 2);
    EXPECT_EQ(sheet.Text(EditSpeakerVolume), "2.8"); // the 12-inch size's own
    // The standard cascade ran: the box follows from the driver.
    EXPECT_FALSE(sheet.Text(EditNetVolume).empty());
    EXPECT_FALSE(sheet.Text(EditFc).empty());
}

TEST(TDriverSheetTest, LockedEditsAndWhatTheDriverLacksStayAsTheyWere)
{
    TDesignSheet sheet;
    sheet.SetDecimalSeparator('.');
    sheet.SetText(EditVas, "70");
    sheet.LockEdit(EditVas);
    sheet.SelectIndex(ComboBoxSize, 0);
    TDriverTexts driver = W12();
    // An empty text means the driver lacks that value, so index 0 and the typed 0.41 must survive.
    // The volume is given here, so 3.5 goes in.
    driver.Size.clear();
    driver.Qts.clear();
    driver.Volume = "3.5";
    sheet.SetText(EditQts, "0.41");
    TakeDriverIntoSheet(driver, sheet);
    EXPECT_EQ(sheet.Text(EditVas), "70");
    EXPECT_EQ(sheet.Text(EditQts), "0.41");
    EXPECT_EQ(sheet.Text(EditFs), "28.5");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxSize), 0);
    EXPECT_EQ(sheet.Text(EditSpeakerVolume), "3.5");
}

TEST(TDriverSheetTest, TheSheetsDriverIsItsNameAndFiveFields)
{
    TDesignSheet sheet;
    sheet.SetDecimalSeparator(',');
    TakeDriverIntoSheet(W12(','), sheet);
    TDriverTexts expected = W12(',');
    // The sheet keeps one name, so maker and model come back joined as the model. W12 has no
    // volume: 2,8 comes from the 12-inch size.
    expected.Maker.clear();
    expected.Model = "Acme W12";
    expected.Volume = "2,8";
    EXPECT_EQ(DriverTextsOfSheet(sheet), expected);
}

} // namespace
