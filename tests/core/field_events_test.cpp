/*
 * Drives a design sheet the way the window does and compares the texts that its calculations
 * write. A field is given a text, its enter, leave or click handler runs, and the result fields
 * are read back as strings, so rounding and formatting are tested along with the sums. The
 * handlers are called directly on TDesignSheet in most tests, and through the field table's Run
 * functions in one, which must give the same results. TChangeRecorder observes the sheet, and the
 * fixture repeats every test for both decimal separators.
 */
#include "sheet/design_sheet.h"
#include "sheet/field_handlers.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <stdlib.h>

namespace {

using enum TField;
using THandler = void (TDesignSheet::*)(TField);

// F-3dB, net volume, Fc, port length, total volume: what the cascades write.
constexpr std::array<TField, 5> ResultFields { EditF3dB, EditNetVolume, EditFc, EditPortLength,
    EditTotalVolume };
using TResults = std::array<const char *, 5>;

struct TSelection {
    TField List;
    int Index;
};

// The message of the sheet error the action raises.
template<typename Action> std::string ErrorOf(Action &&action)
{
    // Returning a text in both cases lets callers compare with one EXPECT_EQ: an action that
    // raises nothing shows up as "no error". Exceptions outside TSheetError are not caught.
    try {
        action();
    } catch (const TSheetError &error) {
        return error.what();
    }
    return "no error";
}

// The text is read from the sheet during the notification, so each entry holds what the field
// contained at that moment. That is how the walkthrough can tell a raw text from its normalised
// successor.
struct TChangeRecorder : TSheetObserver {
    explicit TChangeRecorder(const TDesignSheet &sheet) : Sheet(sheet) { }
    void FieldChanged(TField field) override { Changes.emplace_back(field, Sheet.Text(field)); }
    void StatusChanged() override { ++StatusChanges; }

    const TDesignSheet &Sheet;
    std::vector<std::pair<TField, std::string>> Changes;
    int StatusChanges = 0;
};

class FieldEvents : public testing::TestWithParam<char> {
protected:
    FieldEvents() : Recorder(Sheet)
    {
        Sheet.SetDecimalSeparator(GetParam());
        Sheet.AddObserver(&Recorder);
    }

    // The tables write numbers with a point; this turns them into what a user would type with the
    // separator under test. Whole numbers such as "10" can be used without it.
    std::string T(const char *text) const { return Typed(text, GetParam()); }

    // The user focuses the field, types over its text and tabs out of it.
    void TypeAndLeave(TField field, const char *text, THandler leave = &TDesignSheet::EditExit)
    {
        // This stands for the focus and sets the status only. It does not run an enter handler, so
        // fields that propose a default, such as thickness and port diameter, are entered
        // explicitly in the tests.
        Sheet.SetStatus(field);
        Sheet.SetText(field, T(text));
        (Sheet.*leave)(field);
    }

    void ExpectResults(const TResults &expected) const
    {
        // Expected texts follow the order of ResultFields, and an empty text means the field has
        // not been calculated. All five are compared even after a mismatch.
        for (std::size_t i = 0; i < ResultFields.size(); ++i)
            EXPECT_EQ(Sheet.Text(ResultFields[i]), T(expected[i]))
                << FieldInfo(ResultFields[i]).ControlName;
    }

    std::vector<std::string> AllTexts() const
    {
        // The tests index this list with the enum value of a field, so SheetFields() has to list
        // the fields in enum order.
        std::vector<std::string> texts;
        for (const TFieldInfo &info : SheetFields())
            texts.push_back(Sheet.Text(info.Field));
        return texts;
    }

    TDesignSheet Sheet;
    TChangeRecorder Recorder;
};

TEST_P(FieldEvents, WalkthroughFromAResetSheet)
{
    SCOPED_TRACE("1. Vas alone computes nothing");
    TypeAndLeave(EditVas, "50");
    EXPECT_EQ(Sheet.StatusText(), "Vas in liter");
    EXPECT_EQ(Sheet.Text(EditVas), "50");
    ExpectResults({ "", "", "", "", "" });

    SCOPED_TRACE("2. Fs runs the chain up to Fc");
    TypeAndLeave(EditFs, "30");
    ExpectResults({ "41.46", "26.18", "36.9", "", "" });

    SCOPED_TRACE("3. tabbing through Size proposes the 10 inch driver's volume");
    // No item is selected first: the reset sheet already stands on the 10 inch size, whose typical
    // volume is 2 litres.
    Sheet.SetStatus(ComboBoxSize);
    Sheet.ComboBoxSizeClick(ComboBoxSize);
    EXPECT_EQ(Sheet.Text(EditSpeakerVolume), "2");
    ExpectResults({ "41.46", "26.18", "36.9", "", "" });

    SCOPED_TRACE("4. thickness and diameter defaults, then the port");
    // Entering fills in the default and leaving runs the calculation. The port stays empty until a
    // diameter is known as well.
    Sheet.EditThicknessEnter(EditThickness);
    EXPECT_EQ(Sheet.StatusText(), "Material thickness in cm");
    EXPECT_EQ(Sheet.Text(EditThickness), T("2.2"));
    Sheet.EditThicknessExit(EditThickness);
    Sheet.EditPortDiameterEnter(EditPortDiameter);
    EXPECT_EQ(Sheet.Text(EditPortDiameter), "10");
    Sheet.EditPortDiameterExit(EditPortDiameter);
    // The total fits net volume plus driver plus the port inside the wall: 26.18 + 2 +
    // π/4·10²·(50.23 - 2.2)/1000 = 31.95 litres.
    ExpectResults({ "41.46", "26.18", "36.9", "50.23", "31.95" });

    SCOPED_TRACE("5. a locked net volume drives the rest");
    Sheet.EditDblClick(EditNetVolume);
    EXPECT_TRUE(Sheet.IsLocked(EditNetVolume));
    EXPECT_EQ(Sheet.StatusText(), "Net box volume in liter (locked)");
    // With the volume held at 26.18, F-3dB and Fc scale with Fs: 41.46·25/30 = 34.55 and
    // 36.9·25/30 = 30.75.
    TypeAndLeave(EditFs, "25");
    ExpectResults({ "34.55", "26.18", "30.75", "72.33", "33.69" });

    SCOPED_TRACE("6. Vas is normalised before the cascade reads it");
    Recorder.Changes.clear();
    TypeAndLeave(EditVas, "035.50");
    // The first entry is the typed text and the second its cleaned form. The order matters,
    // because the cascade reads the field's text afterwards.
    ASSERT_GE(Recorder.Changes.size(), 2u);
    EXPECT_EQ(Recorder.Changes[0], std::pair(EditVas, T("035.50")));
    EXPECT_EQ(Recorder.Changes[1], std::pair(EditVas, T("35.5")));
    ExpectResults({ "30.97", "26.18", "27.56", "90.04", "35.08" });

    SCOPED_TRACE("7. an unreadable Fs changes no result");
    std::vector<std::string> before = AllTexts();
    Sheet.SetText(EditFs, "abc");
    EXPECT_EQ(
        ErrorOf([this] { Sheet.EditExit(EditFs); }), "'abc' is not a valid floating point value");
    // Only the typed text may differ from the earlier snapshot, so the snapshot is given the same
    // text before the two are compared.
    before[static_cast<std::size_t>(EditFs)] = "abc";
    EXPECT_EQ(AllTexts(), before);

    SCOPED_TRACE("8. the 8 inch item overwrites the speaker volume and proposes its port");
    // Fs still holds "abc" from the previous step and would make the next calculation fail, so it
    // is made readable first.
    TypeAndLeave(EditFs, "25");
    TypeAndLeave(EditSpeakerVolume, "3");
    Sheet.SelectIndex(ComboBoxSize, 0);
    Sheet.ComboBoxSizeClick(ComboBoxSize);
    EXPECT_EQ(Sheet.Text(EditSpeakerVolume), T("1.2"));
    ExpectResults({ "31.65", "26.18", "27.56", "90.04", "34.28" });
    Sheet.SetText(EditPortDiameter, "");
    Sheet.EditPortDiameterEnter(EditPortDiameter);
    EXPECT_EQ(Sheet.Text(EditPortDiameter), T("7.5"));
    Sheet.EditPortDiameterExit(EditPortDiameter);
    ExpectResults({ "31.65", "26.18", "27.56", "50.65", "29.52" });

    SCOPED_TRACE("9. Recalculate all overwrites a typed, unlocked net volume");
    Sheet.EditDblClick(EditNetVolume);
    EXPECT_EQ(Sheet.StatusText(), "Net box volume in liter");
    Sheet.SetStatus(EditNetVolume);
    Sheet.SetText(EditNetVolume, "30");
    // The click takes the focus: the field's leave handler runs first.
    Sheet.EditNetVolumeExit(EditNetVolume);
    // Leaving the typed volume of 30 works backwards to F-3dB, 27.2. The recalculation below goes
    // forward from the driver instead and replaces 30 with 22.15, which it may do because the lock
    // was removed.
    ExpectResults({ "27.2", "30", "26.38", "48.24", "33.23" });
    Sheet.SetStatus(ButtonRecalc);
    EXPECT_EQ(Sheet.StatusText(), "Recalculate all results");
    Sheet.ButtonRecalcClick(ButtonRecalc);
    ExpectResults({ "31.65", "22.15", "29.07", "53.81", "25.63" });

    SCOPED_TRACE("10. a value typed and not left is saved as typed");
    Recorder.Changes.clear();
    before = AllTexts();
    Sheet.SetText(EditVas, "40");
    EXPECT_EQ(Recorder.Changes, (std::vector { std::pair(EditVas, std::string("40")) }));
    // A folder of its own: both separators' runs save at the same time.
    std::string folder = testing::TempDir() + "ventora-walkthrough-XXXXXX";
    // mkdtemp replaces the trailing X characters in the buffer it is given, so folder holds the
    // real name afterwards. It needs writable storage, hence a std::string and not a literal.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string file = folder + "/walkthrough.txt";
    Sheet.SaveDesign(file);
    // Binary mode keeps the line endings as they are in the file, so the search below can check
    // for "\r\n".
    std::ifstream saved(file, std::ios::binary);
    const std::string content { std::istreambuf_iterator<char>(saved), {} };
    EXPECT_NE(content.find("Vas (liter)=40\r\n"), std::string::npos) << content;
    std::filesystem::remove_all(folder);
    // Saving must neither normalise nor calculate: apart from the typed 40, the sheet reads as it
    // did before.
    before[static_cast<std::size_t>(EditVas)] = "40";
    EXPECT_EQ(AllTexts(), before);
}

// From a consistent sheet (Vas 50, Fs 30, speaker volume 2, thickness 2.2, diameter 10), one
// field is typed over and left, or one list is chosen.
struct TSequenceCase {
    const char *Name;
    TField Sender;
    const char *Typed; // nullptr for a list
    THandler Handler;
    TResults Expected;
    // Every case goes through SelectIndex, including those that type a text. For them this default
    // picks the first item of the elements list, where the two-element case picks the second.
    TSelection Choice = { ComboBoxElements, 0 };
};

// Each row shows how far a change travels and what it leaves alone. Thickness moves only the
// total, by π/4·10²·0.4/1000 = 0.03 litres. A typed length works back to Fc, 41.35, and leaves
// F-3dB and net volume untouched.
const TSequenceCase Sequences[] = {
    { "F-3dB runs forward from itself", EditF3dB, "040.0", &TDesignSheet::EditF3dBExit,
        { "40", "28.13", "36.06", "48.95", "33.8" } },
    { "net volume runs F-3dB back", EditNetVolume, "30", &TDesignSheet::EditNetVolumeExit,
        { "38.73", "30", "35.33", "47.82", "35.58" } },
    { "thickness reaches the total only", EditThickness, "1.8", &TDesignSheet::EditThicknessExit,
        { "41.46", "26.18", "36.9", "50.23", "31.98" } },
    { "Fc reaches the port", EditFc, "40", &TDesignSheet::EditFcExit,
        { "41.46", "26.18", "40", "42.75", "31.36" } },
    { "diameter reaches the port", EditPortDiameter, "12", &TDesignSheet::EditPortDiameterExit,
        { "41.46", "26.18", "36.9", "72.33", "36.11" } },
    { "length runs Fc back", EditPortLength, "40", &TDesignSheet::EditPortLengthExit,
        { "41.46", "26.18", "41.35", "40", "31.15" } },
    { "two elements", ComboBoxElements, nullptr, &TDesignSheet::ComboBoxClick,
        { "41.46", "48.43", "36.9", "27.15", "54.39" }, { ComboBoxElements, 1 } },
    { "station wagon", ComboBoxCartype, nullptr, &TDesignSheet::ComboBoxClick,
        { "36.42", "33.93", "33.96", "45.76", "39.35" }, { ComboBoxCartype, 3 } },
};

TEST_P(FieldEvents, EachHandlerRunsItsSequence)
{
    for (const TSequenceCase &test : Sequences) {
        SCOPED_TRACE(test.Name);
        // Starting each case from a reset sheet keeps one case's typed values out of the next, and
        // the check before the change proves the common starting point.
        Sheet.ResetDesign();
        TypeAndLeave(EditVas, "50");
        TypeAndLeave(EditFs, "30");
        Sheet.ComboBoxSizeClick(ComboBoxSize);
        Sheet.EditThicknessEnter(EditThickness);
        Sheet.EditPortDiameterEnter(EditPortDiameter);
        Sheet.EditPortDiameterExit(EditPortDiameter);
        ExpectResults({ "41.46", "26.18", "36.9", "50.23", "31.95" });

        Sheet.SelectIndex(test.Choice.List, test.Choice.Index);
        if (test.Typed != nullptr)
            Sheet.SetText(test.Sender, T(test.Typed));
        (Sheet.*test.Handler)(test.Sender);
        ExpectResults(test.Expected);
    }
}

// The window runs each event through the field table: the same sequences must follow from it,
// and a field it gives no leave handler must calculate nothing when left.
TEST_P(FieldEvents, TheFieldTableRunsEachFieldsHandler)
{
    // Unlike the fixture's TypeAndLeave, this names no handler; the field table has to find it.
    // The status check in makeConsistent confirms that entering went through the table too.
    const auto typeAndLeave = [this](TField field, const char *text) {
        RunEnterHandler(Sheet, field);
        Sheet.SetText(field, T(text));
        RunLeaveHandler(Sheet, field);
    };
    const auto makeConsistent = [&] {
        Sheet.ResetDesign();
        typeAndLeave(EditVas, "50");
        typeAndLeave(EditFs, "30");
        EXPECT_EQ(Sheet.StatusText(), "Fs (or F0) in Hertz");
        RunChooseHandler(Sheet, ComboBoxSize);
        RunEnterHandler(Sheet, EditThickness);
        RunLeaveHandler(Sheet, EditThickness);
        RunEnterHandler(Sheet, EditPortDiameter);
        RunLeaveHandler(Sheet, EditPortDiameter);
        EXPECT_EQ(Sheet.Text(EditSpeakerVolume), "2");
        EXPECT_EQ(Sheet.Text(EditThickness), T("2.2"));
        EXPECT_EQ(Sheet.Text(EditPortDiameter), "10");
        ExpectResults({ "41.46", "26.18", "36.9", "50.23", "31.95" });
    };
    for (const TSequenceCase &test : Sequences) {
        SCOPED_TRACE(test.Name);
        makeConsistent();
        Sheet.SelectIndex(test.Choice.List, test.Choice.Index);
        if (test.Typed != nullptr)
            Sheet.SetText(test.Sender, T(test.Typed));
        RunLeaveHandler(Sheet, test.Sender);
        ExpectResults(test.Expected);
    }

    // The driver's own fields share one handler, which normalises the text and runs the cascade.
    for (const TField driver : { EditVas, EditFs, EditQts, EditSpeakerVolume }) {
        SCOPED_TRACE(FieldInfo(driver).ControlName);
        makeConsistent();
        // The expected texts are not spelled out: the same edit is made once through EditExit and
        // once through the table, and the whole sheets must match. The last check makes sure both
        // really normalised 03.50 to 3.5.
        Sheet.SetText(driver, T("03.50"));
        Sheet.EditExit(driver);
        const std::vector<std::string> direct = AllTexts();
        makeConsistent();
        Sheet.SetText(driver, T("03.50"));
        RunLeaveHandler(Sheet, driver);
        EXPECT_EQ(AllTexts(), direct);
        EXPECT_EQ(Sheet.Text(driver), T("3.5"));
    }

    // Vas typed and not left: a leave that ran any cascade would take it in.
    for (const TField kept : { EditName, EditTotalVolume, ButtonRecalc }) {
        SCOPED_TRACE(FieldInfo(kept).ControlName);
        makeConsistent();
        Sheet.SetText(EditVas, "40");
        const std::vector<std::string> before = AllTexts();
        RunLeaveHandler(Sheet, kept);
        EXPECT_EQ(AllTexts(), before);
    }

    // Leaving a list runs its choice again: the size brings its driver volume back.
    makeConsistent();
    Sheet.SetText(EditSpeakerVolume, "3");
    RunLeaveHandler(Sheet, ComboBoxSize);
    EXPECT_EQ(Sheet.Text(EditSpeakerVolume), "2");
}

TEST_P(FieldEvents, AnErrorEndsTheHandlerAndKeepsEarlierWrites)
{
    // No Vas with +4 Hz: F-3dB 4 and net volume 0 are written, then Fc meets 0 / 0, and the
    // port length, which could run, does not.
    Sheet.SelectIndex(ComboBoxMusictype, 1);
    // The fields after F-3dB and net volume are filled with known texts, so a later write would
    // show. With Vas at zero, F-3dB is only the 4 Hz of the music type, and 36.9, 7 and 7 must
    // still stand after the error.
    for (auto [field, text] :
        { std::pair(EditFs, "30"), std::pair(EditFc, "36.9"), std::pair(EditPortDiameter, "10"),
            std::pair(EditPortLength, "7"), std::pair(EditTotalVolume, "7") })
        Sheet.SetText(field, T(text));
    Sheet.SetText(EditVas, "000");
    EXPECT_EQ(ErrorOf([this] { Sheet.EditExit(EditVas); }), "Invalid floating point operation");
    EXPECT_EQ(Sheet.Text(EditVas), "0");
    ExpectResults({ "4", "0", "36.9", "7", "7" });

    // A text that cannot be normalised stops the handler before any calculation.
    Sheet.SetText(EditVas, "1e400");
    EXPECT_EQ(ErrorOf([this] { Sheet.EditExit(EditVas); }), "Floating point overflow");
    // 1e400 is too large for a double, so the text stays as typed instead of being replaced by a
    // normalised one, and the earlier results remain.
    EXPECT_EQ(Sheet.Text(EditVas), "1e400");
    ExpectResults({ "4", "0", "36.9", "7", "7" });
}

// Each size brings its typical driver volume (litres) over any typed one, and its own port (cm).
TEST_P(FieldEvents, EachSizeProposesItsDriverVolumeAndPort)
{
    struct TSizeDefaults {
        int Index;
        const char *Volume;
        const char *Diameter;
    };
    const TSizeDefaults sizes[] = { { 0, "1.2", "7.5" }, { 1, "2", "10" }, { 2, "2.8", "10" } };
    for (const TSizeDefaults &size : sizes) {
        SCOPED_TRACE(ListItems(ComboBoxSize)[static_cast<std::size_t>(size.Index)]);
        // The reset empties the port diameter, which matters because entering that field fills in
        // a default only when it is empty. The typed volume of 5 is there to be overwritten.
        Sheet.ResetDesign();
        Sheet.SetText(EditSpeakerVolume, "5");
        Sheet.SelectIndex(ComboBoxSize, size.Index);
        Sheet.ComboBoxSizeClick(ComboBoxSize);
        Sheet.EditPortDiameterEnter(EditPortDiameter);
        EXPECT_EQ(Sheet.Text(EditSpeakerVolume), T(size.Volume));
        EXPECT_EQ(Sheet.Text(EditPortDiameter), T(size.Diameter));
    }
}

TEST_P(FieldEvents, DefaultsFillOnlyAnEmptyUnlockedField)
{
    Sheet.SelectIndex(ComboBoxSize, 2);
    Sheet.EditPortDiameterEnter(EditPortDiameter);
    EXPECT_EQ(Sheet.Text(EditPortDiameter), "10");

    Sheet.SetText(EditThickness, T("1.8"));
    Sheet.SetText(EditPortDiameter, T("7.5"));
    Sheet.EditThicknessEnter(EditThickness);
    Sheet.EditPortDiameterEnter(EditPortDiameter);
    EXPECT_EQ(Sheet.Text(EditThickness), T("1.8"));
    EXPECT_EQ(Sheet.Text(EditPortDiameter), T("7.5"));

    Sheet.ResetDesign();
    // Being empty is not enough: a locked field gets no default. Entering it still updates the
    // status, which then carries the "(locked)" suffix.
    Sheet.LockEdit(EditThickness);
    Sheet.LockEdit(EditPortDiameter);
    Sheet.EditThicknessEnter(EditThickness);
    Sheet.EditPortDiameterEnter(EditPortDiameter);
    EXPECT_EQ(Sheet.Text(EditThickness), "");
    EXPECT_EQ(Sheet.Text(EditPortDiameter), "");
    EXPECT_EQ(Sheet.StatusText(), "Port diameter in cm (locked)");

    // A locked speaker volume survives a new size; the cascade still runs.
    Sheet.SetText(EditSpeakerVolume, "3");
    Sheet.LockEdit(EditSpeakerVolume);
    Sheet.SetText(EditVas, "50");
    Sheet.SetText(EditFs, "30");
    Sheet.SelectIndex(ComboBoxSize, 0);
    Sheet.ComboBoxSizeClick(ComboBoxSize);
    EXPECT_EQ(Sheet.Text(EditSpeakerVolume), "3");
    // The same Vas and Fs give 41.46 with the 10 inch item elsewhere in these tests, so 42.39
    // shows that the cascade ran although the speaker volume was locked.
    EXPECT_EQ(Sheet.Text(EditF3dB), T("42.39"));
}

TEST_P(FieldEvents, DoubleClickTogglesTheLockAndTheStatus)
{
    for (TField edit : { EditName, EditTotalVolume }) {
        SCOPED_TRACE(FieldInfo(edit).ControlName);
        const std::string hint(FieldInfo(edit).Hint);
        Sheet.EditDblClick(edit);
        EXPECT_TRUE(Sheet.IsLocked(edit));
        EXPECT_EQ(Sheet.StatusText(), hint + " (locked)");
        Sheet.EditDblClick(edit);
        EXPECT_FALSE(Sheet.IsLocked(edit));
        EXPECT_EQ(Sheet.StatusText(), hint);
    }
    // The window hears of a status only when it changes.
    Recorder.StatusChanges = 0;
    Sheet.SetStatus(ComboBoxCartype);
    Sheet.SetStatus(ComboBoxCartype);
    EXPECT_EQ(Sheet.StatusText(), "Type of car to put the box in");
    EXPECT_EQ(Recorder.StatusChanges, 1);
}

// Every TEST_P above runs twice, once with a point and once with a comma, so expected decimals in
// new tests have to go through T.
INSTANTIATE_TEST_SUITE_P(Separators, FieldEvents, testing::Values('.', ','), SeparatorName);

} // namespace
