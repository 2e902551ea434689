#include "construction/build_plan.h"
#include "construction/build_settings.h"
#include "construction/slot_air_speed.h"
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
    extras.SetText(Key::MountingDepth, "15o");
    extras.SetText(Key::OuterWidth, "600");
    extras.SetText(Key::OuterHeight, "350,5");
    extras.SetText(Key::OuterDepth, "300");
    extras.SetText(Key::DoubleBaffle, "on");
    extras.SetText(Key::PortType, "Slot");
    extras.SetText(Key::SlotHeight, "5");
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
    EXPECT_EQ(set.Density, "680");

    // Only the window's own words count; anything else is the default, as unset.
    for (const char *other : { "On", "yes", "1", " on" }) {
        extras.SetText(Key::DoubleBaffle, other);
        EXPECT_FALSE(BuildTextsFromExtras(extras).DoubleBaffle) << other;
    }
    for (const char *other : { "Round", "slot", "Slot " }) {
        extras.SetText(Key::PortType, other);
        EXPECT_EQ(BuildTextsFromExtras(extras).Port, TPortKind::Round) << other;
    }
}

TEST(BuildSettings, UnitsFollowTheDesktopUntilChosen)
{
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

// 10 cm is the round port that peaks at 17 m/s: π·100²/4 = 7853.98 mm² of air at 17 m/s.
TEST(SlotAirSpeed, FlowOfTheRoundPortThroughTheSlotsArea)
{
    TPowerFigures figures;
    TSlotPort slot;
    slot.Width = 400;
    EXPECT_EQ(SlotAirSpeedText(slot, figures, '.'), "");
    figures.MinPortDiameter = 10;
    const struct {
        double Height;
        char Separator;
        const char *Text;
    } cases[] = {
        // 17 · 7853.98 / (400 · 25) = 13.35 m/s
        { 25, '.',
            "The slot's air peaks at 13.4 m/s at the amplifier's power, below the 17 m/s where a "
            "port is heard" },
        // 17 · 7853.98 / (400 · 15) = 22.25 m/s; 7853.98 / 400 = 19.6 mm, so 2.0 cm
        { 15, ',',
            "The slot's air peaks at 22,3 m/s at the amplifier's power: above 17 m/s, the slot "
            "will be heard; a slot height of 2,0 cm or more keeps it below" },
        // 19.63 mm: just short of the area, 17.005 m/s
        { 19.63, '.',
            "The slot's air peaks at 17.0 m/s at the amplifier's power: above 17 m/s, the slot "
            "will be heard; a slot height of 2.0 cm or more keeps it below" },
    };
    for (const auto &c : cases) {
        slot.Height = c.Height;
        EXPECT_EQ(SlotAirSpeedText(slot, figures, c.Separator), c.Text) << c.Height;
    }
}

// The same air through the sheet's 10 cm round port and through the slot: the speeds go as the
// inverse of the areas, checked against the model's own round-port speed.
TEST(SlotAirSpeed, AgreesWithTheRoundPortsSpeedForTheSameDesign)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    for (const auto &[field, text] :
        { std::pair { TField::EditThickness, "1.8" }, { TField::EditNetVolume, "50" },
            { TField::EditFc, "40" }, { TField::EditSpeakerVolume, "2" }, { TField::EditVas, "80" },
            { TField::EditFs, "30" }, { TField::EditQts, "0.4" },
            { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "30" } })
        sheet.SetText(field, text);
    for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
             { Key::Re, "4" }, { Key::Qes, "0.45" }, { Key::AmplifierPower, "500" } })
        design.Extras().SetText(key, text);
    const TResponse response = ComputeResponse(sheet, ReadResponseSettings(design));
    ASSERT_TRUE(response.PowerFigures.PeakPortVelocity);
    TSlotPort slot;
    slot.Width = 564;
    slot.Height = 50;
    const double roundArea = std::numbers::pi * 50 * 50;
    const double expected = *response.PowerFigures.PeakPortVelocity * roundArea / (564.0 * 50);
    const std::string text = SlotAirSpeedText(slot, response.PowerFigures, '.');
    const std::string start = "The slot's air peaks at " + FormatFixed(expected, 1, '.') + " m/s";
    EXPECT_EQ(text.substr(0, start.size()), start);
}

} // namespace
