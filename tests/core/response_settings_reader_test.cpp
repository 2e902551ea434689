/*
 * Checks how ReadResponseSettings turns the texts typed into a design into numbers, defaults and
 * sentences about what is wrong. The extras hold the typed values, while the sheet supplies the
 * decimal separator and the car type that picks the default cabin corner. A value that is missing,
 * unreadable or out of range stays unset or at its default, and adds a sentence to Problems. The
 * tests run once with a point and once with a comma as the separator.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace Key = DesignExtraKey;

// The sentences for values not set at all, in key order.
const std::vector<std::string> AllMissing { "Enter Sd to see the cone excursion",
    "Enter Xmax to check the cone against it", "Enter Re to see the impedance",
    "Enter Qes to see SPL, excursion, port air velocity and impedance",
    "Enter Pe to check the thermal rating",
    "Enter the amplifier power to see SPL, excursion and port air velocity" };

// The parameter is the decimal separator. SetUp gives it to the sheet before a test types
// anything, so the texts and the sheet agree.
class ResponseSettingsReaderTest : public testing::TestWithParam<char> {
protected:
    void SetUp() override { Sheet.SetDecimalSeparator(GetParam()); }
    // Test values are written with a point and go through Typed, so the same literals serve both
    // separators.
    void Set(std::string_view key, std::string_view text)
    {
        Extras.SetText(key, Typed(text, GetParam()));
    }
    TDesign Design;
    // Sheet and Extras refer into Design, so Design must stay declared above them: members are
    // initialised in order of declaration.
    TDesignSheet &Sheet = Design.Sheet();
    TDesignExtras &Extras = Design.Extras();
};

TEST_P(ResponseSettingsReaderTest, NothingSetGivesTheDefaultsAndNamesWhatIsMissing)
{
    // With no corner typed, the car type chooses it from CabinCornerHz. The other defaults must
    // not change with the car.
    for (const int carType : { 0, 1, 2, 3 }) {
        SCOPED_TRACE(carType);
        Sheet.SelectIndex(TField::ComboBoxCartype, carType);
        const TResponseSettings settings = ReadResponseSettings(Design);
        EXPECT_EQ(settings.QL, 7);
        EXPECT_EQ(settings.CabinCorner, CabinCornerHz[static_cast<std::size_t>(carType)]);
        EXPECT_EQ(settings.CabinGainLimit, 20);
        EXPECT_FALSE(settings.SubsonicHz);
        EXPECT_EQ(settings.SubsonicOrder, 4);
        // These have no default: they stay empty, and each one has its sentence in AllMissing.
        for (const auto &value :
            { settings.Sd, settings.Xmax, settings.Re, settings.Qes, settings.Pe, settings.Power })
            EXPECT_FALSE(value);
        EXPECT_EQ(settings.Problems, AllMissing);
    }
}

TEST_P(ResponseSettingsReaderTest, ReadsEveryValueWithTheSheetsSeparator)
{
    Set(Key::Sd, "480.5");
    Set(Key::Xmax, "12.5");
    Set(Key::Re, "3.6");
    Set(Key::Qes, "0.45");
    Set(Key::Pe, "300");
    // Exponent notation is accepted: 1e3 reads as 1000 W.
    Set(Key::AmplifierPower, "1e3");
    Set(Key::SubsonicFrequency, "24.5");
    Set(Key::SubsonicOrder, "2");
    Set(Key::QL, "10.5");
    Set(Key::CabinCorner, "66.5");
    // Zero is a valid limit here, while the other numbers must be above zero. It must arrive as 0
    // and not fall back to the default of 20.
    Set(Key::CabinGainLimit, "0");
    const TResponseSettings settings = ReadResponseSettings(Design);
    EXPECT_EQ(settings.Problems, std::vector<std::string> {});
    EXPECT_EQ(settings.Sd, 480.5);
    EXPECT_EQ(settings.Xmax, 12.5);
    EXPECT_EQ(settings.Re, 3.6);
    EXPECT_EQ(settings.Qes, 0.45);
    EXPECT_EQ(settings.Pe, 300);
    EXPECT_EQ(settings.Power, 1000);
    EXPECT_EQ(settings.SubsonicHz, 24.5);
    EXPECT_EQ(settings.SubsonicOrder, 2);
    EXPECT_EQ(settings.QL, 10.5);
    EXPECT_EQ(settings.CabinCorner, 66.5);
    EXPECT_EQ(settings.CabinGainLimit, 0);
}

TEST_P(ResponseSettingsReaderTest, NamesEachValueThatDoesNotReadOrIsOutOfRange)
{
    const char separator = GetParam();
    // A number written with the separator that is not in use. It must be refused, not read as 1.5
    // or 15.
    const std::string other = separator == '.' ? "1,5" : "1.5";
    struct TCase {
        std::string_view Key;
        std::string Text;
        std::string Expected;
    };
    // Each row spoils one key and expects exactly one sentence. The gain limit is tried just
    // outside both ends of its range, with 40.5 and -1, and the filter order with a number between
    // the two allowed ones. 1e999 is well formed but too large, so it gives the overflow message
    // and not the one for unreadable text.
    const TCase cases[] = {
        { Key::Sd, "x",
            "Correct Sd to see the cone excursion: 'x' is not a valid floating point value" },
        { Key::Sd, other,
            "Correct Sd to see the cone excursion: '" + other +
                "' is not a valid floating point value" },
        { Key::Xmax, "0", "Xmax must be above zero to check the cone against it" },
        { Key::Re, Typed("-3.6", separator), "Re must be above zero to see the impedance" },
        { Key::Qes, "1e999",
            "Correct Qes to see SPL, excursion, port air velocity and impedance: Floating point "
            "overflow" },
        { Key::Pe, "NAN",
            "Correct Pe to check the thermal rating: 'NAN' is not a valid floating point value" },
        { Key::AmplifierPower, "0",
            "The amplifier power must be above zero to see SPL, excursion and port air velocity" },
        { Key::SubsonicFrequency, "-20",
            "The subsonic filter must be above zero to use the subsonic filter" },
        { Key::SubsonicOrder, "3", "The subsonic filter order must be 2 or 4" },
        { Key::SubsonicOrder, "four", "The subsonic filter order must be 2 or 4" },
        { Key::QL, "0", "QL must be above zero to set the box losses" },
        { Key::CabinCorner, "ft",
            "Correct the cabin corner to set the cabin: 'ft' is not a valid floating point value" },
        { Key::CabinGainLimit, Typed("40.5", separator),
            "The cabin gain limit must be 0 to 40 dB to set the cabin's gain" },
        { Key::CabinGainLimit, "-1",
            "The cabin gain limit must be 0 to 40 dB to set the cabin's gain" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Expected);
        TDesign design;
        design.Sheet().SetDecimalSeparator(separator);
        TDesignExtras &extras = design.Extras();
        // The six values without a default get a valid 1 first, as each would otherwise add its
        // own sentence. The row's text then replaces one of them or sets another key.
        for (const std::string_view key :
            { Key::Sd, Key::Xmax, Key::Re, Key::Qes, Key::Pe, Key::AmplifierPower })
            extras.SetText(key, "1");
        extras.SetText(row.Key, row.Text);
        const TResponseSettings settings = ReadResponseSettings(design);
        EXPECT_EQ(settings.Problems, std::vector<std::string> { row.Expected });
        // What did not read is left unset, or at its default.
        const TResponseSettings defaults;
        EXPECT_EQ(settings.SubsonicOrder, defaults.SubsonicOrder);
        EXPECT_EQ(settings.QL, defaults.QL);
        EXPECT_EQ(settings.CabinGainLimit, defaults.CabinGainLimit);
        // The new design keeps its initial car type, so this also requires that type's corner to
        // equal the one in a default TResponseSettings.
        EXPECT_EQ(settings.CabinCorner, defaults.CabinCorner);
        EXPECT_FALSE(settings.SubsonicHz);
        // Each ! gives 1 for an empty optional, so the sum counts the unset values. It must be 1
        // when the row spoils one of these six and 0 otherwise: 1 for Sd, 0 for QL.
        const int unset = !settings.Sd + !settings.Xmax + !settings.Re + !settings.Qes +
            !settings.Pe + !settings.Power;
        EXPECT_EQ(unset,
            row.Key == Key::Sd || row.Key == Key::Xmax || row.Key == Key::Re ||
                row.Key == Key::Qes || row.Key == Key::Pe || row.Key == Key::AmplifierPower);
    }
}

// SeparatorName supplies the readable suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(
    Separators, ResponseSettingsReaderTest, testing::Values('.', ','), SeparatorName);

} // namespace
