#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "fit/fit_inputs.h"
#include "fit/fit_search.h"
#include "fit/fit_use.h"
#include "sheet/design_sheet.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

class FitUseTest : public TTemporaryFolderTest {
protected:
    // The worked example as a user has it: a comma for the decimals, Fc and the target locked,
    // a build window choice and a filter of its own, and an unknown line from a later version.
    void SetUp() override
    {
        TTemporaryFolderTest::SetUp();
        TDesignSheet &sheet = Design.Sheet();
        sheet.SetDecimalSeparator(',');
        for (const auto &[field, text] :
            { std::pair { EditName, "Trunk" }, { EditVas, "50" }, { EditFs, "30" },
                { EditQts, "0,38" }, { EditThickness, "2,2" }, { EditF3dB, "41,46" },
                { EditNetVolume, "26,18" }, { EditFc, "36,9" }, { EditPortDiameter, "10" },
                { EditPortLength, "50,23" }, { EditTotalVolume, "31,95" } })
            sheet.SetText(field, text);
        sheet.LockEdit(EditFc);
        sheet.LockEdit(EditF3dB);
        for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
                 { Key::Re, "3,6" }, { Key::Qes, "0,45" }, { Key::AmplifierPower, "200" },
                 { Key::SubsonicFrequency, "40" }, { Key::OuterHeight, "380" } })
            Design.Extras().SetText(key, text);
        Design.Extras().SetUnknownLines({ "Later key=kept" });
        Request.Space = { 900, 400, 400 };
        Request.SubsonicOrder = 4;
    }

    std::string SavedBytes(const std::string &name)
    {
        SaveDesignFile(Design, PathOf(name));
        std::ifstream file(PathOf(name), std::ios::binary);
        return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    }

    TDesign Design;
    TFitRequest Request;
};

TEST_F(FitUseTest, UseThisBoxWritesTheBoxAndBackRestoresEveryByte)
{
    const std::string before = SavedBytes("before.txt");
    const TDesignSnapshot snapshot = TakeSnapshot(Design);
    const TFitSearch search = SearchPorted(Design, ReadFitInputs(Design), Request);
    ASSERT_TRUE(search.Best);
    const TFitBox &box = *search.Best;

    UseFitBox(Design, box, Request);
    const TDesignSheet &sheet = Design.Sheet();
    EXPECT_EQ(sheet.Text(EditNetVolume), sheet.FormatResult(box.NetVolume));
    EXPECT_EQ(sheet.ParseNumber(sheet.Text(EditNetVolume)), static_cast<double>(box.NetVolume));
    EXPECT_EQ(sheet.ParseNumber(sheet.Text(EditFc)), static_cast<double>(box.Tuning));
    EXPECT_TRUE(sheet.IsLocked(EditNetVolume));
    EXPECT_TRUE(sheet.IsLocked(EditFc));
    EXPECT_EQ(sheet.ParseNumber(sheet.Text(EditPortDiameter)), static_cast<double>(box.Port.Width));
    // The cascade ran: the sheet's own length and total for the new box, not the old ones.
    EXPECT_NE(sheet.Text(EditPortLength), "50,23");
    EXPECT_NE(sheet.Text(EditTotalVolume), "31,95");
    EXPECT_EQ(Design.Extras().Text(Key::OuterWidth), "900");
    EXPECT_EQ(Design.Extras().Text(Key::OuterHeight), "400");
    EXPECT_EQ(Design.Extras().Text(Key::OuterDepth), "");
    EXPECT_EQ(Design.Extras().Text(Key::SubsonicOrder), box.Subsonic.Order ? "4" : "");
    EXPECT_NE(SavedBytes("used.txt"), before);

    RestoreSnapshot(Design, snapshot);
    EXPECT_EQ(SavedBytes("after.txt"), before);
    const TDesignSnapshot restored = TakeSnapshot(Design);
    EXPECT_EQ(restored.Texts, snapshot.Texts);
    EXPECT_EQ(restored.Selected, snapshot.Selected);
    EXPECT_EQ(restored.Locked, snapshot.Locked);
    EXPECT_EQ(restored.Extras, snapshot.Extras);
}

} // namespace
