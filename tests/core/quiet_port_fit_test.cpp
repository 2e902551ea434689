#include "construction/build_plan.h"
#include "construction/build_settings.h"
#include "construction/quiet_port_fit.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

// The longest port against the three ways a box holds one, worked by hand for a 100 mm port in
// a 500 × 300 mm inside of 20 mm walls: through the baffle, the side, or folded once.
TEST(QuietPortFitTest, TheLongestPortIsTheLongestOfTheThreeWays)
{
    struct TCase {
        const char *Name;
        double Depth;
        bool DoubleBaffle;
        double Longest;
    };
    const TCase cases[] = {
        // baffle 20 + 300 - 100 = 220, side 20 + 500 - 100 = 420, folded 20 + 200 + 300 = 520
        { "folded", 300, false, 520 },
        // baffle 40 + 300 - 100 = 240, folded 40 + 200 + 300 = 540
        { "folded behind a double baffle", 300, true, 540 },
        // baffle 20 + 120 - 100 = 40, side 420, folded 20 + 20 + 300 = 340
        { "through the side", 120, false, 420 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TBuildPlan plan;
        plan.Walls = { 20, row.DoubleBaffle };
        plan.Inner = { 500, 300, row.Depth };
        EXPECT_DOUBLE_EQ(LongestRoundPort(plan, 100), row.Longest);
    }
}

// The help's worked example driven hard: the port that keeps 500 W quiet is far longer than the
// box the build window makes of it.
class QuietPortBeyondTheBoxTest : public testing::Test {
protected:
    QuietPortBeyondTheBoxTest()
    {
        TDesignSheet &sheet = Design.Sheet();
        sheet.SetDecimalSeparator('.');
        for (const auto &[field, text] : { std::pair { EditVas, "50" }, { EditFs, "30" },
                 { EditQts, "0.38" }, { EditThickness, "2.2" }, { EditNetVolume, "26.18" },
                 { EditFc, "36.9" }, { EditPortDiameter, "10" }, { EditPortLength, "50.23" } })
            sheet.SetText(field, text);
        for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
                 { Key::Re, "3.6" }, { Key::Qes, "0.45" }, { Key::Pe, "300" } })
            Design.Extras().SetText(key, text);
    }

    // Whether the port that keeps the air quiet at watts, as the response gives it rounded up to
    // the millimetre, cut for Fc by Fb² = 23562.5·D²/(Vb·(L + 0.732·D)), fits the box.
    bool QuietPortFits(int watts)
    {
        Design.Extras().SetText(Key::AmplifierPower, std::to_string(watts));
        const TResponse response = ComputeResponse(Design.Sheet(), ReadResponseSettings(Design));
        const double shown = std::ceil(*response.PowerFigures.MinPortDiameter * 10) / 10;
        const double length = 23562.5 * shown * shown / (36.9 * 36.9 * 26.18) - 0.732 * shown;
        const TBuildPlan plan = PlanBuild(Design.Sheet(), BuildTextsFromExtras(Design.Extras()));
        return length * 10 <= LongestRoundPort(plan, shown * 10);
    }

    // What the response window says of the design's quiet port, beyond the box or not.
    std::optional<std::string> Advice() const
    {
        const TResponseSettings settings = ReadResponseSettings(Design);
        return QuietPortBeyondTheBox(Design, settings, ComputeResponse(Design.Sheet(), settings));
    }

    TDesign Design;
};

TEST_F(QuietPortBeyondTheBoxTest, SaysSoAndNamesAPowerWhosePortFits)
{
    Design.Extras().SetText(Key::AmplifierPower, "500");
    const std::optional<std::string> sentence = Advice();
    ASSERT_TRUE(sentence);
    std::smatch found;
    ASSERT_TRUE(std::regex_match(*sentence, found,
        std::regex("A round port of [0-9.]+ cm keeps the air below 17 m/s at 500 W, but cut for "
                   "36\\.9 Hz it is [0-9.]+ cm long, more than this box holds even folded "
                   "\\([0-9.]+ cm\\): build a bigger box, or drive this box with at most "
                   "([0-9]+) W")))
        << *sentence;
    const int named = std::stoi(found[1]);
    // On the safe side of a search in whole watts, and not far from it.
    EXPECT_TRUE(QuietPortFits(named));
    EXPECT_FALSE(QuietPortFits(static_cast<int>(std::ceil(named * 1.05))));
    EXPECT_FALSE(QuietPortFits(500));
}

TEST_F(QuietPortBeyondTheBoxTest, NothingWhereThePortFitsOrForASlot)
{
    Design.Extras().SetText(Key::AmplifierPower, "20");
    ASSERT_TRUE(QuietPortFits(20));
    EXPECT_FALSE(Advice());

    Design.Extras().SetText(Key::AmplifierPower, "500");
    Design.Extras().SetText(Key::PortType, "Slot");
    Design.Extras().SetText(Key::SlotHeight, "5");
    EXPECT_FALSE(Advice());
}

} // namespace
