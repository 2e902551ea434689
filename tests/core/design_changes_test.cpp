/*
 * Checks that TDesignChanges answers whether a design differs from its state at the last mark, not
 * whether something was set in between. Construction takes the first mark and MarkUnchanged takes
 * the later ones; HasChanged answers for the sheet's texts and lists, the extras and their unknown
 * lines. The first test runs a table of edits, each on a freshly filled design, and the second
 * moves the mark and then goes back past it.
 */
#include "design/design.h"
#include "design/design_changes.h"
#include "design/design_extra_keys.h"
#include "sheet/design_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

struct TChangeCase {
    const char *Name;
    std::function<void(TDesign &)> Edit;
    bool Changed;
};

// A design as a file would have left it: texts, a list away from its default, extras and a
// line Ventora does not know.
void FillDesign(TDesign &design)
{
    // Each value set here gives some row something to lose or to come back to: "50" is retyped
    // after "55", index 2 is chosen again after 0, and "12" returns after "13".
    design.Sheet().SetText(EditName, "Club 10");
    design.Sheet().SetText(EditVas, "50");
    design.Sheet().SelectIndex(ComboBoxCartype, 2);
    design.Extras().SetText(Key::Xmax, "12");
    design.Extras().SetUnknownLines({ "; note" });
}

TEST(TDesignChangesTest, ChangedOnlyWhereTheStateDiffersFromTheLastMark)
{
    const std::vector<TChangeCase> cases {
        { "nothing done", [](TDesign &) {}, false },
        { "a text typed", [](TDesign &d) { d.Sheet().SetText(EditFs, "30"); }, true },
        { "a text typed back",
            [](TDesign &d) {
                d.Sheet().SetText(EditVas, "55");
                d.Sheet().SetText(EditVas, "50");
            },
            false },
        { "a text emptied", [](TDesign &d) { d.Sheet().SetText(EditName, ""); }, true },
        { "a result written", [](TDesign &d) { d.Sheet().SetText(EditTotalVolume, "31.95"); },
            true },
        { "a list chosen", [](TDesign &d) { d.Sheet().SelectIndex(ComboBoxMusictype, 1); }, true },
        { "a list chosen back",
            [](TDesign &d) {
                d.Sheet().SelectIndex(ComboBoxCartype, 0);
                d.Sheet().SelectIndex(ComboBoxCartype, 2);
            },
            false },
        { "an extra value set", [](TDesign &d) { d.Extras().SetText(Key::Sd, "830"); }, true },
        { "an extra value emptied", [](TDesign &d) { d.Extras().SetText(Key::Xmax, ""); }, true },
        { "an extra value typed back",
            [](TDesign &d) {
                d.Extras().SetText(Key::Xmax, "13");
                d.Extras().SetText(Key::Xmax, "12");
            },
            false },
        { "the unknown lines dropped", [](TDesign &d) { d.Extras().SetUnknownLines({}); }, true },
        { "a lock, which no file keeps", [](TDesign &d) { d.Sheet().LockEdit(EditVas); }, false },
        { "reset to what it held",
            [](TDesign &d) {
                // Between the reset and the refill the design does differ from the mark; what
                // counts is the state when HasChanged is asked.
                d.Sheet().ResetDesign();
                d.Extras().Clear();
                FillDesign(d);
            },
            false },
    };
    for (const TChangeCase &row : cases) {
        SCOPED_TRACE(row.Name);
        TDesign design;
        FillDesign(design);
        // Built after the fill, so the filled state is the mark. Built before it, the fill itself
        // would count as a change and the rows that expect false would fail.
        TDesignChanges changes(design);

        row.Edit(design);

        EXPECT_EQ(changes.HasChanged(), row.Changed);
        changes.MarkUnchanged();
        EXPECT_FALSE(changes.HasChanged());
    }
}

TEST(TDesignChangesTest, AChangeLastsUntilMarkedAndTheMarkMovesOn)
{
    TDesign design;
    TDesignChanges changes(design);
    EXPECT_FALSE(changes.HasChanged());

    design.Sheet().SetText(EditName, "golf");
    EXPECT_TRUE(changes.HasChanged());
    changes.MarkUnchanged();
    EXPECT_FALSE(changes.HasChanged());

    // Back to the new design's state is a change now: the mark is "golf".
    design.Sheet().SetText(EditName, "");
    EXPECT_TRUE(changes.HasChanged());
}

} // namespace
