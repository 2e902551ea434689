/*
 * Saves a design to a temporary folder, has the saved file turned into a response curve, and
 * compares that curve with a vented box built here from the same numbers. A second test takes the
 * failing path, where the thrown error has to carry the full path of the file.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_file.h"
#include "response/saved_design_response.h"
#include "response/vented_box.h"
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using enum TField;
using TSavedDesignResponseTest = TTemporaryFolderTest;

// The 12-inch example with a comma, and box losses of its own, saved as a user would.
void SaveTwelveInchDesign(const std::string &fileName)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    sheet.SetDecimalSeparator(',');
    for (const auto &[field, text] : { std::pair { EditVas, "59,47" }, { EditFs, "44" },
             { EditQts, "0,414" }, { EditNetVolume, "64,77" }, { EditFc, "42,84" } })
        sheet.SetText(field, text);
    design.Extras().SetText(DesignExtraKey::QL, "5");
    SaveDesignFile(design, fileName);
}

TEST_F(TSavedDesignResponseTest, DrawsTheSavedBoxWithItsOwnSettings)
{
    SaveTwelveInchDesign(PathOf("twelve.txt"));
    const TResponse response = SavedDesignResponse(PathOf("twelve.txt"), ',');
    // An empty note means nothing went wrong. The curve is asserted non-empty next, because the
    // loop below would pass on no points.
    ASSERT_EQ(response.Note, "");
    ASSERT_FALSE(response.Curve.empty());
    // The last value is the QL of 5 stored among the extras, so a reader that dropped the extras
    // would miss these levels.
    const TVentedBoxResponse box(TVentedBox { 44, 0.414L, 59.47L, 64.77L, 42.84L, 5 });
    for (const TCurvePoint &point : response.Curve)
        EXPECT_NEAR(point.FreeSpaceDb, static_cast<double>(box.LevelDb(point.Frequency)), 1e-9)
            << point.Frequency << " Hz";
}

TEST_F(TSavedDesignResponseTest, AFileThatDoesNotReadIsNamed)
{
    // A folder exists under its name yet cannot be opened as a file.
    MakeFolder(PathOf("folder.txt"));
    for (const char *name : { "missing.txt", "folder.txt" }) {
        SCOPED_TRACE(name);
        try {
            SavedDesignResponse(PathOf(name), '.');
            ADD_FAILURE() << "read";
        } catch (const TFileError &error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + PathOf(name));
        }
    }
}

} // namespace
