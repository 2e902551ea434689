#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/port_type.h"
#include "response/port_tuning.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "response/slot_size.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

namespace {

namespace Key = DesignExtraKey;

// The default width, worked by hand: the 17 m/s area over the gap while no flatter than 1:8,
// else 12 in²/ft³ (77.4192 cm² per 28.316846592 l = 2.734039 cm²/l), rounded up to the mm.
TEST(SlotShape, DefaultWidthKeepsTheAirQuietOrFollowsTheAreaRule)
{
    const struct {
        const char *Name;
        double Height;
        double NetVolume;
        std::optional<double> MinPortDiameter;
        double Width;
    } cases[] = {
        // π·10²/4 = 78.5398 cm² over 5 cm: 15.708, up to 15.8 (1:3.2)
        { "quiet", 5, 28.6, 10, 15.8 },
        // 78.5398 cm² over 1 cm would be 1:78.5: 2.734039 · 28.6 = 78.1935 cm², 78.2 cm
        { "too flat for the quiet width", 1, 28.6, 10, 78.2 },
        // π·4²/4 = 12.566 over 20 cm: 0.63 wide, 1:31.8; 78.1935 / 20 = 3.91, 4.0 cm
        { "too narrow for the quiet width", 20, 28.6, 4, 4.0 },
        // without the air: 2.734039 · 50 = 136.702 cm² over 5 cm, 27.34, 27.4 cm
        { "no power data", 5, 50, std::nullopt, 27.4 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const TPortShape slot =
            SlotShapeFor(std::nullopt, c.Height, c.NetVolume, c.MinPortDiameter);
        EXPECT_TRUE(slot.Slot);
        EXPECT_NEAR(static_cast<double>(slot.Width), c.Width, 1e-9);
        EXPECT_EQ(static_cast<double>(slot.Height), c.Height);
    }
    // Rounded up, never down: the quiet area is met.
    EXPECT_GE(PortArea(SlotShapeFor(std::nullopt, 5, 28.6, 10)), std::numbers::pi * 100 / 4);
    const TPortShape chosen = SlotShapeFor(33.3L, 5, 28.6, 10);
    EXPECT_EQ(static_cast<double>(chosen.Width), static_cast<double>(33.3L));
}

// 10 cm is the round port that peaks at 17 m/s: 78.5398 cm² of air at 17 m/s.
TEST(SlotShape, AirSpeedSentenceNamesTheHeightThatKeepsItQuiet)
{
    const struct {
        double Height;
        char Separator;
        std::optional<bool> ImperialFirst; // the build window's units; none: the response's cm
        const char *Text;
    } cases[] = {
        // 17 · 78.5398 / (40 · 2.5) = 13.35 m/s
        { 2.5, '.', std::nullopt,
            "The slot's air peaks at 13.4 m/s at the amplifier's power, below the 17 m/s where a "
            "port is heard" },
        // 17 · 78.5398 / (40 · 1.5) = 22.25 m/s; 78.5398 / 40 = 1.963 cm, so 2.0 cm
        { 1.5, ',', std::nullopt,
            "The slot's air peaks at 22,3 m/s at the amplifier's power: above 17 m/s, the slot "
            "will be heard; a slot height of 2,0 cm or more keeps it below" },
        // In the build window's units 2.0 cm = 0.787″ → 13/16″, in either order.
        { 2.5, '.', true,
            "The slot's air peaks at 13.4 m/s at the amplifier's power, below the 17 m/s where a "
            "port is heard" },
        { 1.5, '.', false,
            "The slot's air peaks at 22.3 m/s at the amplifier's power: above 17 m/s, the slot "
            "will be heard; a slot height of 2.0 cm (13/16\") or more keeps it below" },
        { 1.5, ',', true,
            "The slot's air peaks at 22,3 m/s at the amplifier's power: above 17 m/s, the slot "
            "will be heard; a slot height of 13/16\" (2,0 cm) or more keeps it below" },
    };
    for (const auto &c : cases) {
        const TPortShape slot = SlotPortShape(40, c.Height);
        const double speed = 17 * std::numbers::pi * 25 / (40 * c.Height);
        const std::string text = c.ImperialFirst
            ? SlotAirSpeedText(slot, speed, 10, TUnitChoice { *c.ImperialFirst, c.Separator })
            : SlotAirSpeedText(slot, speed, 10, c.Separator);
        EXPECT_EQ(text, c.Text) << c.Height;
    }
}

// The same design built with the round port and with a slot: the slot's figures are its own.
class SlotResponseTest : public testing::Test {
protected:
    SlotResponseTest()
    {
        for (const auto &[field, text] :
            { std::pair { TField::EditNetVolume, "50" }, { TField::EditFc, "40" },
                { TField::EditVas, "80" }, { TField::EditFs, "30" }, { TField::EditQts, "0.4" },
                { TField::EditPortDiameter, "10" }, { TField::EditPortLength, "30" } })
            Design.Sheet().SetText(field, text);
        for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
                 { Key::Re, "4" }, { Key::Qes, "0.45" }, { Key::AmplifierPower, "500" } })
            Design.Extras().SetText(key, text);
    }

    TResponse Response() const
    {
        return ComputeResponse(Design.Sheet(), ReadResponseSettings(Design));
    }

    TDesign Design;
};

TEST_F(SlotResponseTest, PortFiguresAndAdviceAreTheSlots)
{
    const TResponse round = Response();
    ASSERT_TRUE(round.PowerFigures.PeakPortVelocity);
    EXPECT_FALSE(round.Slot);
    Design.Extras().SetText(Key::PortType, std::string(SlotPortType));
    Design.Extras().SetText(Key::SlotHeight, "5");
    Design.Extras().SetText(Key::SlotWidth, "40");
    const TResponse slot = Response();
    ASSERT_TRUE(slot.Slot);
    // The same air through 200 cm² instead of 78.54 cm².
    ASSERT_TRUE(slot.PowerFigures.PeakPortVelocity);
    EXPECT_NEAR(*slot.PowerFigures.PeakPortVelocity,
        *round.PowerFigures.PeakPortVelocity * std::numbers::pi * 25 / 200, 1e-6);
    // De = 2√(200/π) = 15.9577 cm: 23562.5 · De² / (40² · 50) - 0.732 · De = 63.33 cm, cut long.
    const double de = 2 * std::sqrt(200 / std::numbers::pi);
    const double length = 23562.5 * de * de / (1600 * 50) - 0.732 * de;
    const double cut = std::ceil(length * 100) / 100;
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.1f", cut);
    EXPECT_EQ(slot.PortText,
        "Cut the slot, 40.0 × 5.0 cm (200.0 cm²), to " + std::string(shown) + " cm for 40.0 Hz");
    EXPECT_EQ(slot.PowerTexts.PortVelocity.rfind("The slot's air peaks at ", 0), 0u);
    EXPECT_EQ(slot.PowerTexts.PortSize.rfind("A slot of ", 0), 0u);
    // As cut: long, so a hair below Fc, never the sheet's 30 cm round port.
    ASSERT_TRUE(slot.CutTuning);
    EXPECT_LE(*slot.CutTuning, 40);
    EXPECT_GT(*slot.CutTuning, 39.9);
    for (const std::string &text :
        { slot.PortText, slot.PowerTexts.PortVelocity, slot.PowerTexts.PortSize })
        EXPECT_EQ(text.find("round port"), std::string::npos) << text;
}

TEST_F(SlotResponseTest, ASlotWithoutItsHeightIsNamed)
{
    Design.Extras().SetText(Key::PortType, std::string(SlotPortType));
    const TResponse response = Response();
    EXPECT_FALSE(response.Slot);
    EXPECT_EQ(response.PortText, "Enter the slot height to check the slot");
    EXPECT_EQ(response.PowerTexts.PortVelocity, "");
    EXPECT_FALSE(response.Has.PortVelocity);
}

} // namespace
