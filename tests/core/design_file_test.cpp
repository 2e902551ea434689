/*
 * Pins down the design file format in both directions: the exact bytes a save writes, and what a
 * load makes of many kinds of lines. A saved sheet is read back and saved again to show that
 * nothing is lost, while the load cases put hand-written bytes in a file and load them over a
 * filled sheet. Their expected results start from a reset sheet, because a field with no usable
 * line goes back to its default. The size tests tie the two directions together: what a save
 * accepts must be small enough to load.
 */
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using enum TField;

// An array and not a pointer, so that sizeof gives its length plus one for the closing NUL. The
// four lists have a default choice even on a reset sheet; the other fields are empty.
constexpr char ResetSheetFile[] = "Name=\r\n"
                                  "Vas (liter)=\r\n"
                                  "Fs (Hz)=\r\n"
                                  "Qts=\r\n"
                                  "Size (inch)=10\"\r\n"
                                  "Volume (liter)=\r\n"
                                  "Elements=1\r\n"
                                  "Car type=Small CC  (VW Golf)\r\n"
                                  "Music type=Everything\r\n"
                                  "F-3dB (Hz)=\r\n"
                                  "Net volume (liter)=\r\n"
                                  "Thickness (cm)=\r\n"
                                  "Fc (Hz)=\r\n"
                                  "Diameter (cm)=\r\n"
                                  "Length (cm)=\r\n"
                                  "Total volume (liter)=\r\n";

using TDesignFileTest = TTemporaryFolderTest;

TEST_F(TDesignFileTest, ResetSheetIsWrittenByteForByte)
{
    const TDesignSheet sheet;
    sheet.SaveDesign(PathOf("reset.txt"));
    EXPECT_EQ(ReadBytes(PathOf("reset.txt")), ResetSheetFile);
}

TEST_F(TDesignFileTest, SavedSheetReadsBackWithEveryTextAndNoLock)
{
    TDesignSheet saved;
    FillSheet(saved);
    // Bytes no locale need decode, an "=", blanks at both ends, a tab, a comma separator.
    saved.SetText(EditName, "\xff\xfe Bass=Box \t");
    saved.SetText(EditVas, "35,5");
    saved.SetText(EditQts, "  0.4  ");
    saved.SelectIndex(ComboBoxCartype, 0);
    saved.SaveDesign(PathOf("design.txt"));

    TDesignSheet loaded;
    // The lock and the other choice are there to be overruled: the load must clear the one and
    // replace the other.
    loaded.LockEdit(EditVas);
    loaded.SelectIndex(ComboBoxMusictype, 1);
    loaded.LoadDesign(PathOf("design.txt"));

    for (const TFieldInfo &info : SheetFields()) {
        SCOPED_TRACE(info.ControlName);
        EXPECT_EQ(loaded.Text(info.Field), saved.Text(info.Field));
        EXPECT_FALSE(loaded.IsLocked(info.Field));
    }
    // Saving what was loaded must give the same bytes, which also covers anything the comparison
    // by field would miss.
    loaded.SaveDesign(PathOf("again.txt"));
    EXPECT_EQ(ReadBytes(PathOf("again.txt")), ReadBytes(PathOf("design.txt")));
}

TEST_F(TDesignFileTest, LineBreaksAndNulInATextCannotSpillIntoOtherFields)
{
    TDesignSheet saved;
    // Written as it stands, this would put an Fs line ahead of the real one, and the first of two
    // equal keys wins on loading, so Fs would read 99 and not 30. The text has to end at the first
    // CR, LF or NUL.
    saved.SetText(EditName, "Woofer\r\nFs (Hz)=99");
    // The explicit length of 7 carries the string past its NUL; built from the pointer alone it
    // would end at "50" and test nothing.
    saved.SetText(EditVas, std::string("50\0junk", 7));
    saved.SetText(EditFs, "30");
    saved.SetText(EditQts, "0.4\rQts=1");
    saved.SaveDesign(PathOf("design.txt"));

    const std::string file = ReadBytes(PathOf("design.txt"));
    EXPECT_TRUE(file.starts_with("Name=Woofer\r\nVas (liter)=50\r\nFs (Hz)=30\r\nQts=0.4\r\n"));
    TDesignSheet loaded;
    loaded.LoadDesign(PathOf("design.txt"));
    EXPECT_EQ(loaded.Text(EditName), "Woofer");
    EXPECT_EQ(loaded.Text(EditVas), "50");
    EXPECT_EQ(loaded.Text(EditFs), "30");
    EXPECT_EQ(loaded.Text(EditQts), "0.4");
}

struct TLoadCase {
    const char *Name;
    // A string and not a char pointer, because one case holds a NUL in the middle.
    std::string File;
    std::vector<std::pair<TField, std::string>> Expected; // every other field as after a reset
};

void PrintTo(const TLoadCase &loadCase, std::ostream *out)
{
    *out << loadCase.Name;
}

class TLoadCaseTest : public TTemporaryFolderTest,
                      public testing::WithParamInterface<TLoadCase> { };

TEST_P(TLoadCaseTest, FillsAResetSheetFromTheLinesFound)
{
    const TLoadCase &loadCase = GetParam();
    WriteBytes(PathOf("design.txt"), loadCase.File);
    TDesignSheet sheet;
    // Filled first, so a field the file does not mention must visibly return to its default and
    // not keep its earlier text.
    FillSheet(sheet);
    sheet.LoadDesign(PathOf("design.txt"));

    const TDesignSheet reset;
    for (const TFieldInfo &info : SheetFields()) {
        SCOPED_TRACE(info.ControlName);
        // The reset text stands unless the case names the field, so the rows list nothing but the
        // differences.
        std::string expected = reset.Text(info.Field);
        for (const auto &[field, text] : loadCase.Expected)
            if (field == info.Field)
                expected = text;
        EXPECT_EQ(sheet.Text(info.Field), expected);
        EXPECT_FALSE(sheet.IsLocked(info.Field));
    }
}

// Keys match in any letter case but must match whole, blanks included, while list values must
// equal an item exactly. The first line with a key uses it up even when its value is empty or no
// item of the list: after "Car type=Bus" the later Sedan line is ignored and the default stays.
// CR, LF and mixtures of them end lines, and blank lines between do no harm. In the NUL case the
// 25 bytes run through the 5 of the Vas line, which must go unread because the text ends at the
// NUL.
const TLoadCase LoadCases[] = {
    { "EmptyFile", "", {} },
    { "OnlyTheFsLine", "Fs (Hz)=30\r\n", { { EditFs, "30" } } },
    { "NothingIsComputedOrNormalised", "Vas (liter)=050.0\r\nFs (Hz)=3e1\r\nQts=.4\r\n",
        { { EditVas, "050.0" }, { EditFs, "3e1" }, { EditQts, ".4" } } },
    { "KeysInOtherCase", "vas (LITER)=50\r\nCAR TYPE=Sedan  (Volvo 240)\r\nnAmE=x\r\n",
        { { EditVas, "50" }, { ComboBoxCartype, "Sedan  (Volvo 240)" }, { EditName, "x" } } },
    { "KeyMustMatchWholly", " Vas (liter)=1\r\nVas (liter) =2\r\nVas=3\r\nVas (liter)x=4\r\n", {} },
    { "LinesInAnyOrder", "Total volume (liter)=90\r\nName=n\r\nElements=3\r\n",
        { { EditTotalVolume, "90" }, { EditName, "n" }, { ComboBoxElements, "3" } } },
    { "ListItemsMatchExactly",
        "Size (inch)=8\"\r\nElements=4\r\nCar type=Large CC  (Ford Sierra)\r\n"
        "Music type=Classic  (-4 Hz)\r\n",
        { { ComboBoxSize, "8\"" }, { ComboBoxElements, "4" },
            { ComboBoxCartype, "Large CC  (Ford Sierra)" },
            { ComboBoxMusictype, "Classic  (-4 Hz)" } } },
    { "NearlyRightListValuesKeepTheDefault",
        "Size (inch)=12\r\nElements=2 \r\nCar type=Large CC (Ford Sierra)\r\n"
        "Music type=disco  (+4 hz)\r\n",
        {} },
    { "SmallLettersDoNotPickACarType", "Car type=sedan  (volvo 240)\r\n", {} },
    { "EqualsSignInsideAValue", "Name=a=b==\r\n", { { EditName, "a=b==" } } },
    { "BlanksAreKept", "Name=  Bass  \r\nVas (liter)=35.5  \r\nQts=\t\r\n",
        { { EditName, "  Bass  " }, { EditVas, "35.5  " }, { EditQts, "\t" } } },
    { "FirstOfTwoEqualKeysWins", "Fs (Hz)=30\r\nfs (hz)=40\r\nFs (Hz)=50\r\n",
        { { EditFs, "30" } } },
    { "EmptyValueStillWins", "Fs (Hz)=\r\nFs (Hz)=40\r\n", {} },
    { "FirstListLineWinsEvenWithNoItem", "Car type=Bus\r\nCar type=Sedan  (Volvo 240)\r\n", {} },
    { "LineWithoutEqualsIsNoKey", "Name\r\nName=x\r\n", { { EditName, "x" } } },
    { "CarriageReturnsOnly", "Name=x\rVas (liter)=5\rFs (Hz)=6\r",
        { { EditName, "x" }, { EditVas, "5" }, { EditFs, "6" } } },
    { "LineFeedsOnly", "Name=x\nVas (liter)=5\nFs (Hz)=6\n",
        { { EditName, "x" }, { EditVas, "5" }, { EditFs, "6" } } },
    { "MixedLineEnds", "Name=x\r\r\nVas (liter)=5\n\rFs (Hz)=6",
        { { EditName, "x" }, { EditVas, "5" }, { EditFs, "6" } } },
    { "MissingFinalLineEnd", "Name=x\r\nFs (Hz)=30", { { EditName, "x" }, { EditFs, "30" } } },
    { "NulEndsTheText", std::string("Name=ab\0cd\r\nVas (liter)=5\r\n", 25),
        { { EditName, "ab" } } },
    { "BytesAboveAsciiStayAsTheyAre", "Name=\xe9\xff\x80\r\n", { { EditName, "\xe9\xff\x80" } } },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TLoadCaseTest, testing::ValuesIn(LoadCases),
    [](const testing::TestParamInfo<TLoadCase> &row) { return std::string(row.param.Name); });

TEST_F(TDesignFileTest, FileOfExactlyOneMebibyteIsRead)
{
    std::string file = "Name=x\r\n";
    // The padding forms a second line of 1048568 blanks with no "=", so it gives no key, and the
    // name stays "x".
    file.resize(std::size_t { 1 } << 20, ' ');
    WriteBytes(PathOf("large.txt"), file);
    TDesignSheet sheet;
    sheet.LoadDesign(PathOf("large.txt"));
    EXPECT_EQ(sheet.Text(EditName), "x");
}

TEST_F(TDesignFileTest, SaveRefusesWhatOpenWouldRefuseAndWritesNothing)
{
    constexpr std::size_t Limit = std::size_t { 1 } << 20; // what Open reads
    // The sizeof less its NUL is 250 bytes, the whole file with an empty name, which leaves
    // 1048576 - 250 = 1048326 bytes for the name.
    const std::size_t nameLimit = Limit - (sizeof ResetSheetFile - 1);
    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    TDesignSheet sheet;

    // The largest design that saves opens again, name and all.
    sheet.SetText(EditName, std::string(nameLimit, 'n'));
    sheet.SaveDesign(PathOf("largest.txt"));
    TDesignSheet loaded;
    loaded.LoadDesign(PathOf("largest.txt"));
    EXPECT_EQ(loaded.Text(EditName), sheet.Text(EditName));

    // One byte more, spread over the other edits or not, is refused before any file is touched.
    sheet.SetText(EditName, std::string(nameLimit - 9, 'n'));
    // Nine letters fewer and ten digits more make 1048577 bytes, so the limit has to be on the
    // whole file and not on a single text.
    sheet.SetText(EditVas, "1234567890");
    for (const char *name : { "design.txt", "new.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileErrorOf([&] { sheet.SaveDesign(PathOf(name)); }),
            "Cannot create file " + PathOf(name) + ": 1048577 bytes is more than the 1048576 " +
                "that Open reads back");
    }
    EXPECT_EQ(ReadBytes(PathOf("design.txt")), "Name=old\r\n");
    // Only the earlier, accepted save has added a file; new.txt must not exist, not even empty.
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt", "largest.txt" }));
}

} // namespace
