/*
 * Tests the extra values a design keeps beside its sheet: first the list of keys, then the
 * TDesignExtras object and its observers, then the trip through a design file. The file tests
 * either save a design and compare the bytes with the sheet's own sixteen lines plus the expected
 * extras, or write bytes and load them. Several loads start from extras that already hold "old"
 * texts, so a value the file lacks must be seen to go. Unknown lines are written back after the
 * known keys. The last tests bring a design to Open's size limit and one byte beyond.
 */
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "design/design_file.h"
#include "design/design_format.h"
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

struct TExtrasChangeCounter : TDesignExtrasObserver {
    void ExtrasChanged() override { ++Changes; }
    int Changes = 0;
};

// Folds A to Z by arithmetic on the byte, so the result does not depend on the locale and bytes
// above ASCII pass through as they are: "Sd (CM2)" becomes "sd (cm2)".
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Every key with a text of its own, so a value read under the wrong key shows.
void FillExtras(TDesignExtras &extras)
{
    for (std::string_view key : DesignExtraKeys())
        extras.SetText(key, "old " + std::string(key));
}

// Lists the texts in key order, so two results compare position by position. The unknown lines are
// not part of it and need a check of their own.
std::vector<std::string> TextsOf(const TDesignExtras &extras)
{
    std::vector<std::string> texts;
    for (std::string_view key : DesignExtraKeys())
        texts.push_back(extras.Text(key));
    return texts;
}

// The file keeps its ASCII keys; the windows show the units' signs.
TEST(TDesignExtraKeysTest, CaptionsSpellTheUnitsAsTheWindowsDo)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        { Key::Sd, "Sd (cm²)" },
        { Key::Re, "Re (Ω)" },
        { Key::Density, "Density (kg/m³)" },
        { Key::Xmax, "Xmax (mm)" },
        { Key::Qes, "Qes" },
    };
    for (const auto &[key, caption] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(DesignExtraCaption(key), caption);
    }
    // The table above compares through the constants, so it would not notice if a key itself took
    // on the sign. These two lines pin the spelling that goes into the file.
    EXPECT_EQ(Key::Sd, "Sd (cm2)");
    EXPECT_EQ(Key::Re, "Re (ohm)");
}

// The order is the one in which a save writes the extras. A respelled key would no longer match
// the lines of files already saved: their values would load as unknown lines and the key would
// stay unset.
TEST(TDesignExtraKeysTest, KeysAreTheAgreedOnesInFileOrder)
{
    const std::vector<std::string_view> expected { "Sd (cm2)", "Xmax (mm)", "Re (ohm)", "Qes",
        "Pe (W)", "Amplifier power (W)", "Subsonic filter (Hz)", "Subsonic filter order", "QL",
        "Cabin corner (Hz)", "Cabin gain limit (dB)", "Cabin file", "Cabin near-field file",
        "Cabin points", "Cut-out diameter (mm)", "Mounting depth (mm)", "Outer width (mm)",
        "Outer height (mm)", "Outer depth (mm)", "Double baffle", "Port type", "Slot height (cm)",
        "Slot width (cm)", "Density (kg/m3)", "Units", "Library frame diameter (mm)",
        "Library mounting depth (mm)" };
    const std::span<const std::string_view> keys = DesignExtraKeys();
    // A span has no comparison of its own, so the keys are copied into a vector first.
    EXPECT_EQ(std::vector<std::string_view>(keys.begin(), keys.end()), expected);
}

TEST(TDesignExtraKeysTest, NoKeyCanBeMistakenForAnotherOrForAField)
{
    // Holds the lower-case field captions first and then each key once it has passed, so a key is
    // checked against the fields and the keys before it. Case is folded because the file's reader
    // ignores it: two keys that differ in case alone would be one key there.
    std::vector<std::string> seen;
    for (const TFieldInfo &info : SheetFields())
        seen.push_back(Lower(info.Caption));
    for (std::string_view key : DesignExtraKeys()) {
        SCOPED_TRACE(key);
        // The length of 4 is needed to get the NUL into the set; without it the view would end
        // before that byte. "=" would split a key too early, and the other three end a line or the
        // text.
        EXPECT_EQ(key.find_first_of(std::string_view("=\r\n\0", 4)), std::string_view::npos);
        EXPECT_EQ(std::ranges::count(seen, Lower(key)), 0);
        seen.push_back(Lower(key));
    }
}

TEST(TDesignExtrasTest, NewExtrasHaveNothingSet)
{
    const TDesignExtras extras;
    for (std::string_view key : DesignExtraKeys()) {
        SCOPED_TRACE(key);
        EXPECT_EQ(extras.Text(key), "");
    }
}

TEST(TDesignExtrasTest, EachKeyKeepsItsTextAsTyped)
{
    // The text is neither trimmed nor checked as a number: the blanks, the decimal comma and "abc"
    // all come back as given.
    TDesignExtras extras;
    extras.SetText(Key::Sd, " 830,5 ");
    extras.SetText(Key::QL, "abc");
    EXPECT_EQ(extras.Text(Key::Sd), " 830,5 ");
    EXPECT_EQ(extras.Text(Key::QL), "abc");
    EXPECT_EQ(extras.Text(Key::Xmax), "");
}

TEST(TDesignExtrasTest, AKeyOutsideTheListIsRefused)
{
    TDesignExtras extras;
    // The keys compare exactly: the file's case-blindness is the reader's, not the object's.
    for (std::string_view key : { "sd (cm2)", "Sd", "", "Name", "Sd (cm2) " }) {
        SCOPED_TRACE(key);
        EXPECT_THROW(extras.SetText(key, "1"), std::invalid_argument);
        EXPECT_THROW(static_cast<void>(extras.Text(key)), std::invalid_argument);
    }
    // A refused SetText must leave no trace, so the texts still equal those of new extras.
    EXPECT_EQ(TextsOf(extras), TextsOf(TDesignExtras()));
}

TEST(TDesignExtrasTest, ObserversHearOnlyRealChanges)
{
    TDesignExtras extras;
    TExtrasChangeCounter counter;
    extras.AddObserver(&counter);

    // The comparison is on the text, not on the number: "0.5" again is silent, while "0.50" counts
    // as a change. Emptying Pe, which was never set, is silent too, and so is a second Clear.
    extras.SetText(Key::Qes, "0.5");
    EXPECT_EQ(counter.Changes, 1);
    extras.SetText(Key::Qes, "0.5");
    EXPECT_EQ(counter.Changes, 1);
    extras.SetText(Key::Qes, "0.50");
    EXPECT_EQ(counter.Changes, 2);
    extras.SetText(Key::Pe, "");
    EXPECT_EQ(counter.Changes, 2);

    extras.Clear();
    EXPECT_EQ(counter.Changes, 3);
    EXPECT_EQ(extras.Text(Key::Qes), "");
    extras.Clear();
    EXPECT_EQ(counter.Changes, 3);

    extras.RemoveObserver(&counter);
    extras.SetText(Key::Qes, "1");
    EXPECT_EQ(counter.Changes, 3);
}

// The 27 keys are all set before the counter is added, so the one change it counts is that of
// Clear and not of the fill.
TEST(TDesignExtrasTest, ClearTellsOnceHoweverMuchWasSet)
{
    TDesignExtras extras;
    FillExtras(extras);
    TExtrasChangeCounter counter;
    extras.AddObserver(&counter);
    extras.Clear();
    EXPECT_EQ(counter.Changes, 1);
    EXPECT_EQ(TextsOf(extras), TextsOf(TDesignExtras()));
}

// A window that closes when it hears a change leaves while the others are being told.
struct TLeavingObserver : TDesignExtrasObserver {
    void ExtrasChanged() override
    {
        ++Changes;
        // Leaving from inside the call takes entries out of the observer list while the extras are
        // still telling it, both the current one and one whose turn has yet to come.
        Extras->RemoveObserver(this);
        if (Other)
            Extras->RemoveObserver(Other);
    }
    // Must be set before the first change arrives, since ExtrasChanged uses it unchecked; Other
    // may stay null. The observer owns neither.
    TDesignExtras *Extras = nullptr;
    TDesignExtrasObserver *Other = nullptr;
    int Changes = 0;
};

TEST(TDesignExtrasTest, AnObserverMayLeaveAndTakeAnotherWithIt)
{
    TDesignExtras extras;
    TExtrasChangeCounter removed;
    TLeavingObserver leaving;
    leaving.Extras = &extras;
    leaving.Other = &removed;
    // The leaving observer is added first, so it takes the other away before that one's turn. The
    // other must hear nothing, not even the change during which it was removed; the second SetText
    // shows that both are really gone.
    extras.AddObserver(&leaving);
    extras.AddObserver(&removed);

    extras.SetText(Key::Re, "4");
    extras.SetText(Key::Re, "2");
    EXPECT_EQ(leaving.Changes, 1);
    EXPECT_EQ(removed.Changes, 0);
}

using TDesignExtrasFileTest = TTemporaryFolderTest;

// Gets the expected start of a design file from the sheet's own save. It leaves a file at the
// path, so the path must not be that of the file under test, and the extra file shows up in the
// folder's entries.
std::string SixteenLinesOf(const TDesignSheet &sheet, const std::string &path)
{
    sheet.SaveDesign(path);
    return ReadBytes(path);
}

TEST_F(TDesignExtrasFileTest, ADesignWithoutExtrasIsTheSixteenLinesAsBefore)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    FillSheet(sheet);
    TDesignExtras &extras = design.Extras();
    // Set, then taken back, and a text that is nothing once cut: still nothing to write.
    extras.SetText(Key::Sd, "500");
    extras.SetText(Key::Sd, "");
    // A value is cut at its first CR, LF or NUL, so "\r\n12" is cut to nothing and must give no
    // "Xmax (mm)=" line.
    extras.SetText(Key::Xmax, "\r\n12");
    // The literal is in two pieces so that the 4 is not read as part of the octal escape, and the
    // length of 2 keeps the leading NUL, which would otherwise end the string at once.
    extras.SetText(Key::Re,
        std::string("\0"
                    "4",
            2));

    SaveDesignFile(design, PathOf("design.txt"));
    const std::string file = ReadBytes(PathOf("design.txt"));
    EXPECT_EQ(file, SixteenLinesOf(sheet, PathOf("sixteen.txt")));
    EXPECT_EQ(std::ranges::count(file, '\n'), 16);
}

TEST_F(TDesignExtrasFileTest, ExtrasFollowTheSixteenInKeyOrderOnlyWhenSet)
{
    TDesign design;
    TDesignExtras &extras = design.Extras();
    // Set in another order than the file's.
    extras.SetText(Key::CabinGainLimit, "25");
    extras.SetText(Key::Sd, "830");
    extras.SetText(Key::SubsonicOrder, "4");
    extras.SetText(Key::Qes, "0,45");

    SaveDesignFile(design, PathOf("design.txt"));
    EXPECT_EQ(ReadBytes(PathOf("design.txt")),
        SixteenLinesOf(design.Sheet(), PathOf("sixteen.txt")) +
            "Sd (cm2)=830\r\nQes=0,45\r\nSubsonic filter order=4\r\n"
            "Cabin gain limit (dB)=25\r\n");
}

TEST_F(TDesignExtrasFileTest, SavedDesignReadsBackWithEveryValue)
{
    TDesign savedDesign;
    TDesignSheet &savedSheet = savedDesign.Sheet();
    FillSheet(savedSheet);
    // A line is split at its first "=", so "Name=Bass=Box" must read back as "Bass=Box".
    savedSheet.SetText(EditName, "Bass=Box");
    TDesignExtras &saved = savedDesign.Extras();
    FillExtras(saved);
    // Blanks at both ends, an "=", bytes no locale need decode, a comma separator, a long text.
    saved.SetText(Key::Sd, "  830  ");
    saved.SetText(Key::Xmax, "a=b=");
    saved.SetText(Key::Re, "\xff\xfe\t");
    saved.SetText(Key::Qes, "0,45");
    saved.SetText(Key::Pe, std::string(100000, '9'));
    // An empty value gets no line in the file. The loaded design holds "old QL" at that moment, so
    // the load has to unset the key for the texts to match.
    saved.SetText(Key::QL, "");
    SaveDesignFile(savedDesign, PathOf("design.txt"));

    TDesign loaded;
    FillExtras(loaded.Extras());
    LoadDesignFile(loaded, PathOf("design.txt"));

    EXPECT_EQ(TSheetState(loaded.Sheet()).Texts, TSheetState(savedSheet).Texts);
    EXPECT_EQ(TextsOf(loaded.Extras()), TextsOf(saved));
    SaveDesignFile(loaded, PathOf("again.txt"));
    EXPECT_EQ(ReadBytes(PathOf("again.txt")), ReadBytes(PathOf("design.txt")));
}

TEST_F(TDesignExtrasFileTest, LineBreaksAndNulInAValueCannotSpillIntoOtherKeys)
{
    TDesign savedDesign;
    TDesignExtras &saved = savedDesign.Extras();
    // Written as it stands, this text would become two lines and set Xmax to 99 at the next load.
    // Cut at the CR it is "Sd (cm2)=830" and no more. The values below try the same with a NUL, a
    // lone CR and a lone LF.
    saved.SetText(Key::Sd, "830\r\nXmax (mm)=99");
    saved.SetText(Key::Re, std::string("4\0junk", 6));
    saved.SetText(Key::Qes, "0.4\rQL=1");
    saved.SetText(Key::Pe, "300\nName=x");
    SaveDesignFile(savedDesign, PathOf("design.txt"));

    EXPECT_EQ(ReadBytes(PathOf("design.txt")),
        SixteenLinesOf(savedDesign.Sheet(), PathOf("sixteen.txt")) +
            "Sd (cm2)=830\r\nRe (ohm)=4\r\nQes=0.4\r\nPe (W)=300\r\n");
    TDesign loadedDesign;
    const TDesignExtras &loaded = loadedDesign.Extras();
    LoadDesignFile(loadedDesign, PathOf("design.txt"));
    EXPECT_EQ(loaded.Text(Key::Sd), "830");
    EXPECT_EQ(loaded.Text(Key::Xmax), "");
    EXPECT_EQ(loaded.Text(Key::Re), "4");
    EXPECT_EQ(loaded.Text(Key::Qes), "0.4");
    EXPECT_EQ(loaded.Text(Key::QL), "");
    EXPECT_EQ(loaded.Text(Key::Pe), "300");
    EXPECT_EQ(loadedDesign.Sheet().Text(EditName), "");
}

struct TExtrasLoadCase {
    const char *Name;
    std::string File;
    std::vector<std::pair<std::string_view, std::string>> Expected; // every other key unset
    // Lines that match neither a field nor an extra key, in file order and without their line
    // ends. The default lets a row leave it out when it expects none.
    std::vector<std::string> Unknown = {};
};

// GoogleTest finds this through the parameter's namespace and prints the case's name in its
// messages instead of the raw contents.
void PrintTo(const TExtrasLoadCase &loadCase, std::ostream *out)
{
    *out << loadCase.Name;
}

class TExtrasLoadCaseTest : public TTemporaryFolderTest,
                            public testing::WithParamInterface<TExtrasLoadCase> { };

TEST_P(TExtrasLoadCaseTest, SetsTheValuesFoundAndUnsetsTheRest)
{
    const TExtrasLoadCase &loadCase = GetParam();
    WriteBytes(PathOf("design.txt"), loadCase.File);
    TDesign design;
    TDesignExtras &extras = design.Extras();
    // The keys hold "old" texts before the load, so a key the file does not mention must be
    // emptied by the load to pass.
    FillExtras(extras);
    LoadDesignFile(design, PathOf("design.txt"));

    for (std::string_view key : DesignExtraKeys()) {
        SCOPED_TRACE(key);
        std::string expected;
        for (const auto &[expectedKey, text] : loadCase.Expected)
            if (expectedKey == key)
                expected = text;
        EXPECT_EQ(extras.Text(key), expected);
    }
    EXPECT_EQ(extras.UnknownLines(), loadCase.Unknown);
}

// Among equal keys the first line decides, even with an empty value: "Pe (W)=" followed by "Pe
// (W)=300" leaves Pe unset. The later line is dropped and does not become an unknown one, and the
// second "name=b" goes the same way. A key matches whatever its case but with no blanks added, so
// "QL =2" is unknown. The last line needs no line end. In "NulEndsTheText" the length of 30
// carries the bytes past the NUL into the file, where neither Sd nor Flare may be read.
const TExtrasLoadCase ExtrasLoadCases[] = {
    { "EmptyFile", "", {} },
    { "OnlyTheSixteen", "Name=x\r\nVas (liter)=50\r\nFs (Hz)=30\r\n", {} },
    { "OneValue", "Name=x\r\nXmax (mm)=12\r\n", { { Key::Xmax, "12" } } },
    { "NothingIsNormalised", "Sd (cm2)=0830.0\r\nQes=.4\r\nRe (ohm)=4e0\r\n",
        { { Key::Sd, "0830.0" }, { Key::Qes, ".4" }, { Key::Re, "4e0" } } },
    { "KeysInOtherCase", "sd (CM2)=830\r\nql=7\r\nCABIN GAIN LIMIT (DB)=20\r\n",
        { { Key::Sd, "830" }, { Key::QL, "7" }, { Key::CabinGainLimit, "20" } } },
    { "KeyMustMatchWholly", " QL=1\r\nQL =2\r\nQ=3\r\nQLx=4\r\nSd=5\r\n", {},
        { " QL=1", "QL =2", "Q=3", "QLx=4", "Sd=5" } },
    { "FirstOfTwoEqualKeysWins", "QL=7\r\nql=10\r\nQL=15\r\n", { { Key::QL, "7" } } },
    { "EmptyValueStillWins", "Pe (W)=\r\nPe (W)=300\r\n", {} },
    { "BeforeAmongAndAfterTheSixteen",
        "Qes=0.5\r\nName=x\r\nPe (W)=300\r\nVas (liter)=50\r\nCabin corner (Hz)=66\r\n",
        { { Key::Qes, "0.5" }, { Key::Pe, "300" }, { Key::CabinCorner, "66" } } },
    { "BlanksAreKept", "Re (ohm)=  4  \r\nQes=\t\r\n",
        { { Key::Re, "  4  " }, { Key::Qes, "\t" } } },
    { "EqualsSignInsideAValue", "Subsonic filter order=2=4\r\n",
        { { Key::SubsonicOrder, "2=4" } } },
    { "UnknownLinesAreKeptInTheirOrder",
        "Colour=red\r\nPort shape=slot\r\n=5\r\nAmplifier power (W)=500\r\nXmax=9\r\n"
        "; a comment\r\n\r\n\xff\xfe=\t\r\n",
        { { Key::AmplifierPower, "500" } },
        { "Colour=red", "Port shape=slot", "=5", "Xmax=9", "; a comment", "", "\xff\xfe=\t" } },
    { "LaterLinesWithAKnownKeyAreDropped", "Name=a\r\nname=b\r\nQL=7\r\nFlare=1\r\nql=8\r\n",
        { { Key::QL, "7" } }, { "Flare=1" } },
    { "AnyLineEnds", "QL=7\rSd (cm2)=830\nXmax (mm)=12\r\r\nRe (ohm)=4",
        { { Key::QL, "7" }, { Key::Sd, "830" }, { Key::Xmax, "12" }, { Key::Re, "4" } },
        { "" } }, // CR, then CR LF: a blank line between
    { "NulEndsTheText", std::string("QL=7\0\r\nSd (cm2)=830\r\nFlare=1\r\n", 30),
        { { Key::QL, "7" } } },
    { "BytesAboveAsciiStayAsTheyAre", "Subsonic filter (Hz)=\xe9\xff\x80\r\n",
        { { Key::SubsonicFrequency, "\xe9\xff\x80" } } },
};

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(DesignFile, TExtrasLoadCaseTest, testing::ValuesIn(ExtrasLoadCases),
    [](const testing::TestParamInfo<TExtrasLoadCase> &row) { return std::string(row.param.Name); });

TEST_F(TDesignExtrasFileTest, TheSheetIsReadAsItsOwnLoadReadsIt)
{
    const std::string file = "Name=n\r\nQL=7\r\nFs (Hz)=30\r\nSd (cm2)=830\r\nCar type=Bus\r\n";
    WriteBytes(PathOf("design.txt"), file);
    TDesignSheet alone;
    // Both sheets are filled alike before they load, so what the file does not name is compared as
    // well. The QL and Sd lines among the sheet's own must make no difference to it.
    FillSheet(alone);
    alone.LoadDesign(PathOf("design.txt"));
    TDesign withExtras;
    FillSheet(withExtras.Sheet());
    LoadDesignFile(withExtras, PathOf("design.txt"));

    EXPECT_EQ(TSheetState(withExtras.Sheet()), TSheetState(alone));
    EXPECT_EQ(alone.Text(EditName), "n");
    EXPECT_EQ(alone.Text(EditFs), "30");
}

TEST_F(TDesignExtrasFileTest, AFileThatCannotBeReadChangesNeitherSheetNorExtras)
{
    MakeFolder(PathOf("folder"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here: a load that
    // simply opened the path would hang instead of reporting the error.
    MakeFifo(PathOf("fifo"));
    for (const std::string name : { "missing.txt", "folder", "fifo" }) {
        SCOPED_TRACE(name);
        TDesign design;
        TDesignSheet &sheet = design.Sheet();
        FillSheet(sheet);
        TDesignExtras &extras = design.Extras();
        FillExtras(extras);
        const TSheetState sheetBefore(sheet);
        const std::vector<std::string> extrasBefore = TextsOf(extras);
        // The counters are added after the fill, so they count the load alone. Zero calls rule out
        // a load that clears the design first and puts the old state back on failure.
        TChangeCounter sheetChanges;
        sheet.AddObserver(&sheetChanges);
        TExtrasChangeCounter extrasChanges;
        extras.AddObserver(&extrasChanges);

        try {
            LoadDesignFile(design, PathOf(name));
            ADD_FAILURE() << "no error";
        } catch (const TFileError &error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + PathOf(name));
        }
        EXPECT_EQ(TSheetState(sheet), sheetBefore);
        EXPECT_EQ(TextsOf(extras), extrasBefore);
        EXPECT_EQ(sheetChanges.Changes, 0);
        EXPECT_EQ(extrasChanges.Changes, 0);
    }
}

// A later version's design: a key of its own among the sixteen, comments and a blank line.
const std::string FutureDesign = "; written by a later Ventora\r\n"
                                 "Name=Club 10\r\n"
                                 "Vent flare (cm)=2,5\r\n"
                                 "Fs (Hz)=30\r\n"
                                 "QL=7\r\n"
                                 "\r\n"
                                 "Colour=\xe9\tred \r\n";

TEST_F(TDesignExtrasFileTest, UnknownLinesSurviveOpenAChangeAndSave)
{
    WriteBytes(PathOf("design.txt"), FutureDesign);
    TDesign design;
    LoadDesignFile(design, PathOf("design.txt"));
    design.Sheet().SetText(EditFs, "31");
    design.Extras().SetText(Key::Sd, "830");
    SaveDesignFile(design, PathOf("design.txt"));

    const std::string sixteen = SixteenLinesOf(design.Sheet(), PathOf("sixteen.txt"));
    // The expected bytes come from the same sheet, so a sheet that failed to load would still
    // agree with itself. These two checks make sure the loaded name and the edited Fs are really
    // there.
    EXPECT_TRUE(sixteen.starts_with("Name=Club 10\r\n"));
    EXPECT_NE(sixteen.find("\r\nFs (Hz)=31\r\n"), std::string::npos);
    // The known keys come first in key order, Sd before QL although QL was the one in the file.
    // The unknown lines follow in the order they were read, with the blank line, the tab and the
    // trailing blank intact.
    EXPECT_EQ(ReadBytes(PathOf("design.txt")),
        sixteen +
            "Sd (cm2)=830\r\nQL=7\r\n"
            "; written by a later Ventora\r\nVent flare (cm)=2,5\r\n\r\nColour=\xe9\tred \r\n");

    // And once more, unchanged: the file is its own fixed point.
    const std::string saved = ReadBytes(PathOf("design.txt"));
    TDesign again;
    LoadDesignFile(again, PathOf("design.txt"));
    SaveDesignFile(again, PathOf("again.txt"));
    EXPECT_EQ(ReadBytes(PathOf("again.txt")), saved);
}

TEST_F(TDesignExtrasFileTest, ClearDropsTheUnknownLinesAndTellsNoOne)
{
    WriteBytes(PathOf("design.txt"), FutureDesign);
    TDesign design;
    LoadDesignFile(design, PathOf("design.txt"));
    TDesignExtras &extras = design.Extras();
    // The file set QL to 7. With that emptied the unknown lines are all that is left to clear, so
    // a call to the counter could come from nothing else.
    extras.SetText(Key::QL, "");
    TExtrasChangeCounter counter;
    extras.AddObserver(&counter);

    extras.Clear();
    EXPECT_EQ(counter.Changes, 0);
    EXPECT_EQ(extras.UnknownLines(), std::vector<std::string> {});
    SaveDesignFile(design, PathOf("design.txt"));
    EXPECT_EQ(
        ReadBytes(PathOf("design.txt")), SixteenLinesOf(design.Sheet(), PathOf("sixteen.txt")));
}

TEST_F(TDesignExtrasFileTest, UnknownLinesAreCutAsValuesAre)
{
    TDesign design;
    // The first line is cut to "Flare=1", or its rest would load as the design's name. The length
    // of 11 keeps the NUL and "Qes=9" in the second, which is cut to "Tint=". An empty line is
    // kept as a blank one, unlike an empty value.
    design.Extras().SetUnknownLines(
        { "Flare=1\r\nName=x", std::string("Tint=\0Qes=9", 11), "Note\rQL=1", "" });
    SaveDesignFile(design, PathOf("design.txt"));
    EXPECT_EQ(ReadBytes(PathOf("design.txt")),
        SixteenLinesOf(design.Sheet(), PathOf("sixteen.txt")) + "Flare=1\r\nTint=\r\nNote\r\n\r\n");
}

TEST_F(TDesignExtrasFileTest, AFailedSaveLeavesTheOldFile)
{
    MakeFolder(PathOf("folder"));
    TDesign design;
    design.Extras().SetText(Key::QL, "7");
    // A folder stands where the file should go, so the save must fail. The entries then show that
    // it left no partly written file beside the folder.
    EXPECT_THROW(SaveDesignFile(design, PathOf("folder")), TFileError);
    EXPECT_EQ(Entries(), std::vector<std::string> { "folder" });
}

// Where the bytes that bring a design to Open's limit are: the largest such design saves and opens
// again, and one byte more is refused before anything is written, as the sheet's own save does.
struct TLargeDesignCase {
    const char *Name;
    // Replaces the texts rather than adding to them, so calls with 0, room and room + 1 can follow
    // one another on the same design.
    void (*Grow)(TDesign &design, std::size_t bytes); // bytes more than at 0
};

void PrintTo(const TLargeDesignCase &largeCase, std::ostream *out)
{
    *out << largeCase.Name;
}

class TLargeDesignSaveTest : public TTemporaryFolderTest,
                             public testing::WithParamInterface<TLargeDesignCase> { };

// Adds up the two composed parts without writing a file, so the room below the limit can be worked
// out beforehand.
std::size_t FileSizeOf(const TDesign &design)
{
    return ComposeDesignFile(design.Sheet()).size() + ComposeDesignExtras(design.Extras()).size();
}

TEST_P(TLargeDesignSaveTest, SaveRefusesWhatOpenWouldRefuseAndWritesNothing)
{
    constexpr std::size_t Limit = std::size_t { 1 } << 20; // what Open reads
    TDesign design;
    GetParam().Grow(design, 0);
    // The subtraction is unsigned, so the design at 0 must be smaller than the limit. As one more
    // byte in Grow is one more in the file, growing by room gives exactly 1048576 bytes.
    const std::size_t room = Limit - FileSizeOf(design);

    GetParam().Grow(design, room);
    SaveDesignFile(design, PathOf("largest.txt"));
    TDesign loaded;
    LoadDesignFile(loaded, PathOf("largest.txt"));
    EXPECT_EQ(TSheetState(loaded.Sheet()).Texts, TSheetState(design.Sheet()).Texts);
    EXPECT_EQ(TextsOf(loaded.Extras()), TextsOf(design.Extras()));

    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    GetParam().Grow(design, room + 1);
    // The first name exists and must keep its old bytes; the second does not and must not appear,
    // not even as an empty file.
    for (const char *name : { "design.txt", "new.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileErrorOf([&] { SaveDesignFile(design, PathOf(name)); }),
            "Cannot create file " + PathOf(name) + ": 1048577 bytes is more than the 1048576 " +
                "that Open reads back");
    }
    EXPECT_EQ(ReadBytes(PathOf("design.txt")), "Name=old\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt", "largest.txt" }));
}

const TLargeDesignCase LargeDesignCases[] = {
    { "InTheSheet",
        [](TDesign &design, std::size_t bytes) {
            // At 0 the name is empty. That works as a base because its line is among the sixteen,
            // so the text alone adds to the size.
            design.Sheet().SetText(EditName, std::string(bytes, 'n'));
        } },
    { "InAnExtraValue",
        [](TDesign &design, std::size_t bytes) {
            design.Extras().SetText(Key::QL, "7");
            // Starts at one character, since an empty value has no line. From empty, the first
            // byte would also bring in "Pe (W)=" and the line end, ten bytes in place of one.
            design.Extras().SetText(Key::Pe, std::string(1 + bytes, '9'));
        } },
    { "SpreadOverBoth",
        [](TDesign &design, std::size_t bytes) {
            design.Sheet().SetText(EditName, std::string(bytes / 2, 'n'));
            // The subtraction gives the odd byte to this half, so nothing is lost in the division:
            // 7 bytes become 3 in the name and 4 here, on top of the one character that keeps the
            // line present.
            design.Extras().SetText(Key::Units, std::string(1 + bytes - bytes / 2, 'u'));
        } },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TLargeDesignSaveTest, testing::ValuesIn(LargeDesignCases),
    [](const testing::TestParamInfo<TLargeDesignCase> &row) {
        return std::string(row.param.Name);
    });

} // namespace
