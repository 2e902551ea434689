/*
 * Checks how build choices are read back from a design's extras. Each test stores texts under
 * their keys in a TDesignExtras, passes it to BuildTextsFromExtras or ImperialComesFirst and
 * compares the result. Sizes must come through character for character, while the baffle, port and
 * unit choices count only on an exact match and otherwise fall back to a default.
 */
#include "construction/build_plan.h"
#include "construction/build_settings.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

namespace Key = DesignExtraKey;

TEST(BuildSettings, ChoicesComeFromTheDesignsExtrasAsTyped)
{
    TDesignExtras extras;
    const TBuildTexts unset = BuildTextsFromExtras(extras);
    EXPECT_EQ(unset.OuterHeight, "");
    EXPECT_FALSE(unset.DoubleBaffle);
    EXPECT_EQ(unset.Port, TPortKind::Round);

    extras.SetText(Key::CutoutDiameter, "282");
    // Ends in the letter o, not a zero: a text that is no number must still come through
    // unchanged.
    extras.SetText(Key::MountingDepth, "15o");
    extras.SetText(Key::OuterWidth, "600");
    extras.SetText(Key::OuterHeight, "350,5");
    extras.SetText(Key::OuterDepth, "300");
    extras.SetText(Key::DoubleBaffle, "on");
    extras.SetText(Key::PortType, "Slot");
    extras.SetText(Key::SlotHeight, "5");
    extras.SetText(Key::SlotWidth, "24,6");
    extras.SetText(Key::Density, "680");
    const TBuildTexts set = BuildTextsFromExtras(extras);
    EXPECT_EQ(set.CutoutDiameter, "282");
    EXPECT_EQ(set.MountingDepth, "15o"); // read, and named, by the plan
    EXPECT_EQ(set.OuterWidth, "600");
    EXPECT_EQ(set.OuterHeight, "350,5");
    EXPECT_EQ(set.OuterDepth, "300");
    EXPECT_TRUE(set.DoubleBaffle);
    EXPECT_EQ(set.Port, TPortKind::Slot);
    EXPECT_EQ(set.SlotHeight, "5");
    EXPECT_EQ(set.SlotWidth, "24,6");
    EXPECT_EQ(set.Density, "680");

    // Only the window's own words count; anything else is the default, as unset.
    for (const char *other : { "On", "yes", "1", " on" }) {
        // The key still holds "on" from above, so a false result also shows that the new text
        // replaced it.
        extras.SetText(Key::DoubleBaffle, other);
        EXPECT_FALSE(BuildTextsFromExtras(extras).DoubleBaffle) << other;
    }
    // "slot" misses by its case and "Slot " by its trailing blank, so both give the round port.
    for (const char *other : { "Round", "slot", "Slot " }) {
        extras.SetText(Key::PortType, other);
        EXPECT_EQ(BuildTextsFromExtras(extras).Port, TPortKind::Round) << other;
    }
}

TEST(BuildSettings, UnitsFollowTheDesktopUntilChosen)
{
    // The empty and the lower-case text run under both desktop settings, because the result must
    // follow the desktop. The two exact words are paired with the opposite desktop, so each passes
    // only if the word wins.
    const struct {
        const char *Units;
        bool DesktopImperial;
        bool ImperialFirst;
    } cases[] = { { "", false, false }, { "", true, true }, { "Imperial first", false, true },
        { "Metric first", true, false }, { "imperial", false, false }, { "imperial", true, true } };
    for (const auto &c : cases) {
        TDesignExtras extras;
        extras.SetText(Key::Units, c.Units);
        EXPECT_EQ(ImperialComesFirst(extras, c.DesktopImperial), c.ImperialFirst)
            << c.Units << ", desktop imperial " << c.DesktopImperial;
    }
}

} // namespace
