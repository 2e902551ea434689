/*
 * Checks the sheet in memory: what its fields hold after a change or a reset, which of them can be
 * locked, and whom it tells. Changes go in through SetText, SelectIndex and LockEdit, are read
 * back through Text, SelectedIndex and IsLocked, and reach the registered observers field by
 * field. Observers are registered by pointer and may remove themselves or one another in the
 * middle of a notification.
 */
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <clocale>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using enum TField;

constexpr TField TwelveEdits[] = { EditName, EditVas, EditFs, EditQts, EditSpeakerVolume, EditF3dB,
    EditNetVolume, EditThickness, EditFc, EditPortDiameter, EditPortLength, EditTotalVolume };

TEST(DesignSheet, ResetLeavesEmptyUnlockedEditsAndTheDefaultItems)
{
    TDesignSheet sheet;
    // One change of each kind, a text, a lock and a list item, so that the reset has all three to
    // undo.
    sheet.SetText(EditVas, "50");
    sheet.LockEdit(EditFc);
    sheet.SelectIndex(ComboBoxCartype, 3);
    sheet.ResetDesign();

    for (TField edit : TwelveEdits) {
        SCOPED_TRACE(FieldInfo(edit).ControlName);
        EXPECT_EQ(sheet.Text(edit), "");
        EXPECT_FALSE(sheet.IsLocked(edit));
    }
    EXPECT_EQ(sheet.Text(ComboBoxSize), "10\"");
    EXPECT_EQ(sheet.Text(ComboBoxElements), "1");
    EXPECT_EQ(sheet.Text(ComboBoxCartype), "Small CC  (VW Golf)");
    EXPECT_EQ(sheet.Text(ComboBoxMusictype), "Everything");
}

// The separator is the locale's when the sheet is made; what the locale becomes later is not.
TEST(DesignSheet, TakesTheSeparatorOfTheLocaleItIsMadeIn)
{
    // Copied into a string, because a later setlocale call may overwrite what the returned pointer
    // shows.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    TDesignSheet comma;
    std::setlocale(LC_NUMERIC, "C");
    TDesignSheet fullStop;
    // The locale belongs to the whole process, so it is put back before other tests run in it.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(comma.DecimalSeparator(), ',');
    EXPECT_EQ(fullStop.DecimalSeparator(), '.');
}

TEST(DesignSheet, ListsAreSetOnlyByAnExactItemText)
{
    TDesignSheet sheet;
    // Sedan is item 0 and not the default, so the 0 proves that the text selected it. The next
    // text has one blank where the item has two, and must leave the selection alone.
    sheet.SetText(ComboBoxCartype, "Sedan  (Volvo 240)");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxCartype), 0);
    sheet.SetText(ComboBoxCartype, "Large CC (Ford Sierra)");
    EXPECT_EQ(sheet.SelectedIndex(ComboBoxCartype), 0);
    // The sizes are items 0 to 2, so 3 is the first index past the end.
    EXPECT_THROW(sheet.SelectIndex(ComboBoxSize, 3), std::invalid_argument);
}

TEST(DesignSheet, TextsAreKeptByteForByte)
{
    TDesignSheet sheet;
    const std::string bytes { "\xff\xfe=\x01 ", 5 };
    sheet.SetText(EditName, bytes);
    EXPECT_EQ(sheet.Text(EditName), bytes);
    EXPECT_FALSE(TDesignSheet::FieldIsEmpty(" "));
    EXPECT_TRUE(TDesignSheet::FieldIsEmpty(""));
}

// Asking about a list or the button simply answers false, while trying to lock a list throws.
TEST(DesignSheet, ListsAndTheButtonAreNeverLocked)
{
    TDesignSheet sheet;
    EXPECT_FALSE(sheet.IsLocked(ComboBoxSize));
    EXPECT_FALSE(sheet.IsLocked(ButtonRecalc));
    EXPECT_THROW(sheet.LockEdit(ComboBoxSize), std::invalid_argument);
}

struct TRecorder : TSheetObserver {
    void FieldChanged(TField field) override { Fields.push_back(field); }
    void StatusChanged() override { ++StatusChanges; }
    std::vector<TField> Fields;
    int StatusChanges = 0;
};

TEST(DesignSheet, ObserverHearsEveryChangeAndNothingElse)
{
    TDesignSheet sheet;
    TRecorder recorder;
    sheet.AddObserver(&recorder);

    sheet.SetText(EditVas, "50");
    sheet.SetText(EditVas, "50");
    sheet.SelectIndex(ComboBoxSize, 1);
    sheet.SelectIndex(ComboBoxSize, 2);
    sheet.LockEdit(EditFc);
    sheet.LockEdit(EditFc);

    // The second "50" and the second lock change nothing. Neither does size 1, as it is the
    // default 10" already, which leaves three notices.
    EXPECT_EQ(recorder.Fields, (std::vector { EditVas, ComboBoxSize, EditFc }));
    sheet.RemoveObserver(&recorder);
    sheet.SetText(EditVas, "");
    EXPECT_EQ(recorder.Fields.size(), 3u);
}

// Leaves on the first change it hears of, and takes another observer along: the way a window
// that closes in response to a change would.
struct TLeaver : TSheetObserver {
    TLeaver(TDesignSheet &sheet, TSheetObserver &other) : Sheet(sheet), Other(other) { }
    void FieldChanged(TField) override
    {
        // Counted before leaving, so that a call made after the removal would show as 2.
        ++Told;
        Sheet.RemoveObserver(this);
        Sheet.RemoveObserver(&Other);
    }
    void StatusChanged() override { }
    TDesignSheet &Sheet;
    TSheetObserver &Other;
    int Told = 0;
};

TEST(DesignSheet, ObserversMayLeaveWhileTheyAreTold)
{
    TDesignSheet sheet;
    TRecorder first, takenAlong, last;
    TLeaver leaver(sheet, takenAlong);
    // The leaver stands in the middle on purpose: removing two entries during the round must not
    // make the sheet skip last, nor call takenAlong, whose turn was next.
    for (TSheetObserver *observer :
        std::initializer_list<TSheetObserver *> { &first, &leaver, &takenAlong, &last })
        sheet.AddObserver(observer);

    sheet.SetText(EditVas, "50");
    sheet.SetText(EditFs, "30");

    EXPECT_EQ(leaver.Told, 1);
    EXPECT_TRUE(takenAlong.Fields.empty());
    EXPECT_EQ(first.Fields, (std::vector { EditVas, EditFs }));
    EXPECT_EQ(last.Fields, (std::vector { EditVas, EditFs }));
}

} // namespace
