#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "fit/fit_answer.h"
#include "fit/fit_inputs.h"
#include "fit/fit_search.h"
#include "fit/fit_use.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "response/sealed_response.h"
#include "sheet/design_sheet.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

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
        return ReadBytes(PathOf(name));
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

// The figures a builder compares read the same in both windows: the response after "Use this
// box" gives the ported box's F3 in the car with its filter to the bit, and the sealed box of
// the same search, with its own filter, the fit's F3 and SPL at 30 Hz.
TEST_F(FitUseTest, TheResponseAfterUseThisBoxGivesTheFitsFigures)
{
    const TFitInputs inputs = ReadFitInputs(Design);
    const TFitSearch ported = SearchPorted(Design, inputs, Request);
    const TFitSearch sealed = SearchSealed(Design, inputs, Request);
    ASSERT_TRUE(ported.Best);
    ASSERT_TRUE(sealed.Best);
    const TFitBox &box = *ported.Best;
    ASSERT_NE(box.Subsonic.Order, 0); // a box without a filter would not show the fault

    UseFitBox(Design, box, Request);
    const TResponseSettings settings = ReadResponseSettings(Design);
    const TResponse response = ComputeResponse(Design.Sheet(), settings);
    ASSERT_TRUE(response.F3InCarFiltered);
    EXPECT_EQ(response.F3InCarFiltered->Kind, box.F3InCar.Kind);
    EXPECT_EQ(response.F3InCarFiltered->Frequency, box.F3InCar.Frequency);
    EXPECT_LT(response.F3InCar.Frequency, box.F3InCar.Frequency);
    const std::string figure = F3Figure(box.F3InCar, ',');
    EXPECT_TRUE(response.F3InCarText.ends_with("; with the subsonic filter " + figure))
        << response.F3InCarText;
    EXPECT_NE(FitBoxLine("Ported", box, ',').find("F3 in the car " + figure + " with its"),
        std::string::npos);

    ASSERT_TRUE(response.System);
    TDriverSystem system = *response.System;
    system.Subsonic = sealed.Best->Subsonic;
    const TSealedFigures figures = SealedFigures(system, sealed.Best->NetVolume, settings);
    const TF3 &sealedF3 = system.Subsonic.Order ? *figures.F3InCarFiltered : figures.F3InCar;
    EXPECT_EQ(sealedF3.Kind, sealed.Best->F3InCar.Kind);
    EXPECT_EQ(sealedF3.Frequency, sealed.Best->F3InCar.Frequency);
    ASSERT_TRUE(figures.SplInCarDb);
    EXPECT_EQ(*figures.SplInCarDb, static_cast<double>(sealed.Best->SplInCarAt30Hz));
}

} // namespace
