/*
 * Checks the driver library on disk and the conversion between the SI values of a driver file and
 * the units of the sheet. The folder tests write small files into a temporary folder, call the
 * library functions and compare listings, bytes, permissions and error texts. Questions about
 * duplicates go to TDuplicateAnswers, which returns a preset answer and logs what it was asked.
 * The round trip joins both halves: typed texts go into a record, the record into a file under a
 * free name, and the listed file back into texts. The unit tests at the end need no folder.
 */
#include "drivers/driver_checks.h"
#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_library.h"
#include "drivers/driver_units.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"
#include "tests/core/typed_driver.h"
#include "tests/core/typed_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(TDriverLibraryFolderTest, ComesFromTheEnvironmentAsPassedIn)
{
    struct TCase {
        const char *XdgDataHome;
        const char *Home;
        const char *Folder;
    };
    // Only an absolute XdgDataHome counts. An empty or a relative one falls back to .local/share
    // below Home.
    const TCase cases[] = {
        { "/data", "/home/ann", "/data/Ventora/drivers" },
        { "", "/home/ann", "/home/ann/.local/share/Ventora/drivers" },
        { "relative/data", "/home/ann", "/home/ann/.local/share/Ventora/drivers" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.XdgDataHome);
        EXPECT_EQ(DriverLibraryFolder(row.XdgDataHome, row.Home), row.Folder);
    }
    // With neither value there is no place for a library, and that is an error instead of a path
    // relative to the current folder.
    EXPECT_THROW(DriverLibraryFolder("", ""), TFileError);
}

class TDriverLibraryTest : public TTemporaryFolderTest {
protected:
    // Three levels below the temporary folder and not created by the fixture, so creating the
    // library has to make the folders above it as well.
    std::string Library() const { return PathOf("data/Ventora/drivers"); }
};

// An import's question about a driver the library has, with what it was asked.
struct TDuplicateAnswers {
    TDuplicateDriver Answer = TDuplicateDriver::Cancel;
    // Holds the full path of the library's file, so a test can tell which of several files the
    // driver was matched with.
    std::vector<std::pair<std::string, std::string>> Asked; // driver name, library file

    // The function returned holds this: the object must live until the import is done, and Answer
    // is read only when a question comes.
    TDuplicateQuestion Question()
    {
        return [this](const std::string &driverName, const std::string &libraryFile) {
            Asked.emplace_back(driverName, libraryFile);
            return Answer;
        };
    }
};

TEST_F(TDriverLibraryTest, IsMadeWhenFirstNeededForTheUserAlone)
{
    // Reading a library that does not exist gives an empty list and must not create the folder,
    // which the next line checks.
    EXPECT_TRUE(ReadDriverLibrary(Library()).empty());
    EXPECT_EQ(Entries(), std::vector<std::string> {});
    CreateDriverLibraryFolder(Library());
    // Not only the library itself but also a folder made on the way to it is closed to other
    // users.
    EXPECT_EQ(PermissionsOf(PathOf("data")), 0700u);
    // A plain file stands where a folder is needed. The error names the first folder that could
    // not be made, file/Ventora, and not the whole path asked for.
    WriteBytes(PathOf("file"), "");
    EXPECT_EQ(FileErrorOf([&] { CreateDriverLibraryFolder(PathOf("file/Ventora/drivers")); }),
        "Cannot create folder " + PathOf("file/Ventora"));
    EXPECT_EQ(PermissionsOf(Library()), 0700u);
    // Creating a library that is already there must succeed, as callers do not check first.
    CreateDriverLibraryFolder(Library());
}

TEST_F(TDriverLibraryTest, ListsDriverFilesByNameAndLeavesOthersOut)
{
    CreateDriverLibraryFolder(Library());
    WriteBytes(Library() + "/b.wdr", "[Driver]\nModel=B\n");
    WriteBytes(Library() + "/a.WDR", "[Driver]\nModel=A\n");
    WriteBytes(Library() + "/notes.txt", "[Driver]\nModel=N\n");
    WriteBytes(Library() + "/.hidden.wdr", "[Driver]\nModel=H\n");
    // The ending counts in any case, so a.WDR is listed, while another ending or a leading dot
    // keeps a file out. The order comes from the names: b.wdr was written first and is listed
    // second.
    const std::vector<TDriverLibraryEntry> entries = ReadDriverLibrary(Library());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].FileName, Library() + "/a.WDR");
    EXPECT_EQ(entries[0].Record->Value(DriverKey::Model), "A");
    EXPECT_EQ(entries[1].FileName, Library() + "/b.wdr");
}

TEST_F(TDriverLibraryTest, ABrokenFileIsListedAsUnreadableAndLeftAsItWas)
{
    CreateDriverLibraryFolder(Library());
    const std::string broken = Library() + "/broken.wdr";
    const std::string bytes = "[Driver]\r\nFs=28\r\nQts=zero point four\r\n";
    WriteBytes(broken, bytes);
    // Permissions, inode and modification time are compared later as well as the bytes, since a
    // file rewritten with the same content would pass a comparison of bytes alone.
    ASSERT_EQ(::chmod(broken.c_str(), 0640), 0);
    struct stat before { };
    ASSERT_EQ(::stat(broken.c_str(), &before), 0);
    // Opening a FIFO for reading normally waits until someone writes to it, so the listing has to
    // refuse it without hanging. Its name and the folder's end in .wdr, so both are listed with a
    // problem instead of being skipped.
    MakeFifo(Library() + "/fifo.wdr");
    MakeFolder(Library() + "/folder.wdr");
    WriteBytes(Library() + "/good.wdr", "[Driver]\nModel=G\n");

    const std::vector<TDriverLibraryEntry> entries = ReadDriverLibrary(Library());
    ASSERT_EQ(entries.size(), 4u);
    // An entry has either a record or a problem. The order by name gives broken, fifo, folder,
    // good.
    EXPECT_FALSE(entries[0].Record);
    EXPECT_EQ(entries[0].Problem,
        broken + ", line 3: Qts: 'zero point four' is not a valid floating point value");
    EXPECT_EQ(entries[1].Problem, "Cannot open file " + Library() + "/fifo.wdr");
    EXPECT_EQ(entries[2].Problem, "Cannot open file " + Library() + "/folder.wdr");
    EXPECT_TRUE(entries[3].Record);
    EXPECT_EQ(entries[3].Problem, "");

    struct stat after { };
    ASSERT_EQ(::stat(broken.c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(broken), bytes);
    EXPECT_EQ(PermissionsOf(broken), 0640u);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// The list keeps what it shows and uses, not the file: blank lines, comments, keys Ventora does
// not read and other sections take no room, however many there are.
TEST_F(TDriverLibraryTest, KeepsOnlyTheValuesVentoraReads)
{
    CreateDriverLibraryFolder(Library());
    std::string padding;
    for (int line = 0; line < 1000; ++line)
        padding += "\n; comment\nUnknown=1\n";
    // Besides the padding, three things must be dropped: the second model, the Qts of another
    // section, and the Vas in a second [Driver] section.
    WriteBytes(Library() + "/a.wdr",
        "; made by hand\n[Driver]\n" + padding + "model = W12\nFs=28\nMODEL=other\n" + padding +
            "[Other]\nQts=9\n" + padding + "[Driver]\nVas=1\n");
    WriteBytes(Library() + "/b.wdr", "[Driver]\n" + padding + "Qts=bad\n");

    const std::vector<TDriverLibraryEntry> entries = ReadDriverLibrary(Library());
    ASSERT_EQ(entries.size(), 2u);
    ASSERT_TRUE(entries[0].Record);
    // The kept lines are as the file has them, with the key's own case and the blanks around the
    // equals sign.
    const std::vector<std::string> lines(
        entries[0].Record->Lines().begin(), entries[0].Record->Lines().end());
    EXPECT_EQ(lines, (std::vector<std::string> { "[Driver]", "model = W12", "Fs=28" }));
    EXPECT_EQ(entries[0].Record->Value(DriverKey::Model), "W12");
    EXPECT_EQ(entries[0].Record->Value(DriverKey::Qts), "");
    // A value that does not read is placed in the file, not in what the list kept.
    EXPECT_EQ(entries[1].Problem,
        Library() + "/b.wdr, line 3002: Qts: 'bad' is not a valid floating point value");
}

TEST_F(TDriverLibraryTest, FreeNamesNeitherOverwriteNorLeaveTheFolder)
{
    CreateDriverLibraryFolder(Library());
    const std::string folder = Library();
    EXPECT_EQ(FreeDriverFileName(folder, "Acme W12"), folder + "/Acme W12.wdr");
    // Empty files are enough here, as a name is taken by whatever bears it, driver or not.
    WriteBytes(folder + "/Acme W12.wdr", "");
    WriteBytes(folder + "/Acme W12 (2).wdr", "");
    // Numbers start at 2 and the first one free is used, so with the plain name and (2) taken the
    // result is (3).
    EXPECT_EQ(FreeDriverFileName(folder, "Acme W12"), folder + "/Acme W12 (3).wdr");
    // Leading dots go, and slashes and line breaks become underscores, so the name stays within
    // the folder. From '..' nothing is left, and Driver stands in for it.
    EXPECT_EQ(FreeDriverFileName(folder, "../up/and\naway"), folder + "/_up_and_away.wdr");
    EXPECT_EQ(FreeDriverFileName(folder, ".."), folder + "/Driver.wdr");
    // 199 bytes and a two-byte "é" would be cut in its middle at 200.
    const std::string longBase = std::string(199, 'a') + "\xc3\xa9" + "more";
    EXPECT_EQ(FreeDriverFileName(folder, longBase), folder + "/" + std::string(199, 'a') + ".wdr");
    // The link's target does not exist, so a check that follows links would call the name free.
    // The link itself occupies it, hence the (2).
    MakeLink(folder + "/nowhere", folder + "/dangling.wdr");
    EXPECT_EQ(FreeDriverFileName(folder, "dangling"), folder + "/dangling (2).wdr");
}

// Where the library's name is taken by something other than a folder, adding and importing
// stop with its name instead of searching for a free name for ever.
TEST_F(TDriverLibraryTest, ANameThatIsNoFolderStopsAddingAndImporting)
{
    struct TCase {
        const char *Name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Make)(const std::string &path);
    };
    const TCase cases[] = {
        { "file", [](const std::string &path) { WriteBytes(path, "[Driver]\n"); } },
        { "link loop", [](const std::string &path) { MakeLink(path, path); } },
    };
    // A link to itself exists as a name but never resolves to a folder, so it has to fail just as
    // the plain file does.
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        const std::string library = PathOf(row.Name);
        row.Make(library);
        const std::string refused = "Cannot create folder " + library;
        EXPECT_EQ(FileErrorOf([&] { CreateDriverLibraryFolder(library); }), refused);
        EXPECT_EQ(FileErrorOf([&] { FreeDriverFileName(library, "Acme W12"); }),
            "Cannot open folder " + library);
        WriteBytes(PathOf("w12.wdr"), "[Driver]\nModel=W12\n");
        const std::vector<std::string> sources { PathOf("w12.wdr") };
        TDuplicateAnswers answers;
        // Here the whole import throws before any question, since without a folder no source could
        // be taken. A fault in one source is reported in that source's result instead.
        EXPECT_EQ(
            FileErrorOf([&] { ImportDriverFiles(sources, library, answers.Question()); }), refused);
    }
}

TEST_F(TDriverLibraryTest, TheSearchForAFreeNameEnds)
{
    CreateDriverLibraryFolder(Library());
    WriteBytes(Library() + "/W12.wdr", "");
    // With W12 itself and the numbers 2 to 98 taken, 99 is the last name the search tries. Once
    // that is taken too, it ends with an error.
    for (int number = 2; number <= 98; ++number)
        WriteBytes(Library() + "/W12 (" + std::to_string(number) + ").wdr", "");
    EXPECT_EQ(FreeDriverFileName(Library(), "W12"), Library() + "/W12 (99).wdr");
    WriteBytes(Library() + "/W12 (99).wdr", "");
    EXPECT_EQ(FileErrorOf([&] { FreeDriverFileName(Library(), "W12"); }),
        "Cannot find a free name in folder " + Library() + ": " + Library() +
            "/W12 (99).wdr and the names before it are taken");
}

using TUnprivilegedDriverLibraryTest = TDriverLibraryTest;

TEST_F(TUnprivilegedDriverLibraryTest, AFolderThatCannotBeSearchedStopsAddingAndImporting)
{
    // The permission bits do not hold root back, so the refusal this test waits for would not
    // come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root searches any folder whatever its permission bits";
    CreateDriverLibraryFolder(Library());
    // Read and write without the execute bit: the folder exists and can be listed, but no name in
    // it can be looked up. Whether a file name is free therefore cannot be told, and that must not
    // be taken for free.
    ASSERT_EQ(::chmod(Library().c_str(), 0600), 0);
    const std::string refused = "Cannot open folder " + Library();
    EXPECT_EQ(FileErrorOf([&] { FreeDriverFileName(Library(), "Acme W12"); }), refused);
    WriteBytes(PathOf("w12.wdr"), "[Driver]\nModel=W12\n");
    const std::vector<std::string> sources { PathOf("w12.wdr") };
    TDuplicateAnswers answers;
    // The folder exists, so the import itself runs and the refusal is stated in the result of the
    // source, with an empty Target.
    const std::vector<TDriverImport> imports =
        ImportDriverFiles(sources, Library(), answers.Question());
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0].Target, "");
    EXPECT_EQ(imports[0].Problem, refused);
    // Gives back the right to search the folder, without which nothing in it could be removed.
    ASSERT_EQ(::chmod(Library().c_str(), 0700), 0);
}

TEST_F(TDriverLibraryTest, ImportTakesWhatReadsAndSaysWhyNotForTheRest)
{
    // UnknownKey is there to show that an import copies the file byte for byte and does not write
    // it anew from the values it read.
    const std::string good = "[Driver]\r\nModel=W12\r\nUnknownKey=7\r\n";
    WriteBytes(PathOf("w12.wdr"), good);
    WriteBytes(PathOf("broken.wdr"), "[Driver]\nFs\n");
    WriteBytes(PathOf("plain.txt"), "[Driver]\nModel=P\n");
    // The same file is named twice on purpose. By its second turn the library already has the
    // driver, so the import has to see what it added itself.
    const std::vector<std::string> sources { PathOf("w12.wdr"), PathOf("broken.wdr"),
        PathOf("missing.wdr"), PathOf("w12.wdr"), PathOf("plain.txt") };

    TDuplicateAnswers answers;
    // Identical files still lead to a question here, unlike the unchanged rows of a CSV list taken
    // again, so the answer decides that there will be a second copy.
    answers.Answer = TDuplicateDriver::KeepBoth;
    const std::vector<TDriverImport> imports =
        ImportDriverFiles(sources, Library(), answers.Question());
    ASSERT_EQ(imports.size(), 5u);
    EXPECT_EQ(imports[0].Target, Library() + "/w12.wdr");
    EXPECT_EQ(imports[1].Target, "");
    EXPECT_EQ(imports[1].Problem, PathOf("broken.wdr") + ", line 2: 'Fs' is no key=value line");
    EXPECT_EQ(imports[2].Problem, "Cannot open file " + PathOf("missing.wdr"));
    EXPECT_EQ(imports[3].Target, Library() + "/w12 (2).wdr");
    // The ending is added to the full old name. Without .wdr the copy would lie in the library and
    // never be listed.
    EXPECT_EQ(imports[4].Target, Library() + "/plain.txt.wdr");
    EXPECT_EQ(ReadBytes(Library() + "/w12.wdr"), good);
    // Three of the five sources were taken: w12.wdr twice and plain.txt.
    EXPECT_EQ(ReadDriverLibrary(Library()).size(), 3u);
    // The second W12 is the first's driver again.
    const std::vector<std::pair<std::string, std::string>> asked { { "W12",
        Library() + "/w12.wdr" } };
    EXPECT_EQ(answers.Asked, asked);
}

// A driver imported again, changed since, into a library that has it under another name: the
// user replaces the library's file, keeps both, or leaves it out.
TEST_F(TDriverLibraryTest, ADriverImportedAgainIsReplacedKeptBesideOrLeftOut)
{
    const std::string inLibrary = "[Driver]\nBrand=Acme\nModel=W12\nFs=28.5\n";
    // The same driver in other letter case and with another Fs. The question uses the incoming
    // spelling, 'ACME w12', and names the library's file, which is called acme.wdr and not
    // w12.wdr.
    const std::string again = "[Driver]\nbrand=ACME\nMODEL=w12\nFs=30\n";
    struct TCase {
        const char *Name;
        TDuplicateDriver Answer;
        const char *Target; // in the library
        const char *Problem;
        std::size_t Drivers;
    };
    // Replace writes to the file that the library has, whatever the source is called. KeepBoth
    // takes the source's own name, and Cancel leaves Target empty and gives a reason.
    const TCase cases[] = {
        { "replace", TDuplicateDriver::Replace, "/acme.wdr", "", 2 },
        { "keep both", TDuplicateDriver::KeepBoth, "/w12.wdr", "", 3 },
        { "cancel", TDuplicateDriver::Cancel, "", "ACME w12 is already in the library", 2 },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        // Each answer leaves another library behind, so every case starts from the same two files.
        std::filesystem::remove_all(Library());
        CreateDriverLibraryFolder(Library());
        WriteBytes(Library() + "/acme.wdr", inLibrary);
        WriteBytes(Library() + "/other.wdr", "[Driver]\nBrand=Acme\nModel=W10\n");
        WriteBytes(PathOf("w12.wdr"), again);
        const std::vector<std::string> sources { PathOf("w12.wdr") };
        TDuplicateAnswers answers;
        answers.Answer = row.Answer;

        const std::vector<TDriverImport> imports =
            ImportDriverFiles(sources, Library(), answers.Question());

        const std::vector<std::pair<std::string, std::string>> asked { { "ACME w12",
            Library() + "/acme.wdr" } };
        EXPECT_EQ(answers.Asked, asked);
        ASSERT_EQ(imports.size(), 1u);
        // An empty Target in the row means that nothing was written, so the folder must not be put
        // in front of it.
        EXPECT_EQ(imports[0].Target, *row.Target ? Library() + row.Target : "");
        EXPECT_EQ(imports[0].Problem, row.Problem);
        EXPECT_EQ(imports[0].Replaced, row.Answer == TDuplicateDriver::Replace);
        EXPECT_EQ(ReadBytes(Library() + "/acme.wdr"),
            row.Answer == TDuplicateDriver::Replace ? again : inLibrary);
        EXPECT_EQ(ReadDriverLibrary(Library()).size(), row.Drivers);
    }
}

// Only a driver's maker and model make it the same: a file without either, or with one of them
// only, is a driver of its own.
TEST_F(TDriverLibraryTest, OnlyTheSameMakerAndModelAsk)
{
    CreateDriverLibraryFolder(Library());
    WriteBytes(Library() + "/nameless.wdr", "[Driver]\nFs=30\n");
    WriteBytes(Library() + "/w12.wdr", "[Driver]\nBrand=Acme\nModel=W12\n");
    WriteBytes(PathOf("nameless.wdr"), "[Driver]\nFs=31\n");
    WriteBytes(PathOf("bolt.wdr"), "[Driver]\nBrand=Bolt\nModel=W12\n");
    WriteBytes(PathOf("model.wdr"), "[Driver]\nModel=W12\n");
    const std::vector<std::string> sources { PathOf("nameless.wdr"), PathOf("bolt.wdr"),
        PathOf("model.wdr") };
    // The answer stays at Cancel, so a question that should not be asked would also show as a
    // driver that was not taken.
    TDuplicateAnswers answers;
    const std::vector<TDriverImport> imports =
        ImportDriverFiles(sources, Library(), answers.Question());
    EXPECT_TRUE(answers.Asked.empty());
    ASSERT_EQ(imports.size(), 3u);
    // The file name is taken, yet there is no question: an equal file name does not make an equal
    // driver, it only leads to a number.
    EXPECT_EQ(imports[0].Target, Library() + "/nameless (2).wdr");
    EXPECT_EQ(imports[1].Target, Library() + "/bolt.wdr");
    EXPECT_EQ(imports[2].Target, Library() + "/model.wdr");
}

TEST_F(TDriverLibraryTest, ExportWritesTheFileAsItIs)
{
    const std::string bytes = "[Driver]\nModel=W12\nOdd=1\n";
    WriteBytes(PathOf("in.wdr"), bytes);
    CopyDriverFile(PathOf("in.wdr"), PathOf("out.wdr"));
    EXPECT_EQ(ReadBytes(PathOf("out.wdr")), bytes);
    // This text has no [Driver] section. The source has to be checked before the target is
    // written, or the failed copy would spoil the good out.wdr of before.
    WriteBytes(PathOf("bad.wdr"), "Model=W12\n");
    EXPECT_THROW(CopyDriverFile(PathOf("bad.wdr"), PathOf("out.wdr")), TFileError);
    EXPECT_EQ(ReadBytes(PathOf("out.wdr")), bytes);
}

// The sheet's and panel's texts of one driver, as the user typed them with ".".
TDriverTexts TypedDriver(char separator)
{
    TDriverTexts texts = TypedW12(separator);
    // The last byte is not valid UTF-8 on its own. It has to come through the record, the file and
    // the file's name unchanged.
    texts.Model = "W12 \xe9";
    texts.Volume = Typed("3.1", separator);
    texts.Qms = "5";
    texts.Mms = Typed("95.2", separator);
    texts.Cms = Typed("0.33", separator);
    texts.Bl = Typed("17.2", separator);
    texts.Le = Typed("1.8", separator);
    return texts;
}

// The parameter is the user's decimal separator. Every run does the whole round trip with it,
// while the file must come out the same for both.
class TDriverRoundTripTest : public TDriverLibraryTest,
                             public testing::WithParamInterface<char> { };

TEST_P(TDriverRoundTripTest, ADriverComesBackFromTheLibraryInTheSheetsUnits)
{
    const char separator = GetParam();
    const TDriverTexts typed = TypedDriver(separator);
    TDriverRecord record;
    // The separator tells how the typed texts are to be read; the new record writes its numbers
    // with a full stop regardless.
    StoreDriverTexts(typed, separator, record);
    CreateDriverLibraryFolder(Library());
    WriteDriverFile(record, FreeDriverFileName(Library(), DriverName(record)));

    const std::vector<TDriverLibraryEntry> entries = ReadDriverLibrary(Library());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].FileName, Library() + "/Acme W12 \xe9.wdr");
    ASSERT_TRUE(entries[0].Record);
    const TDriverRecord &read = *entries[0].Record;
    TDriverTexts expected = typed;
    // TypedDriver sets no Frame of its own to compare with. The 12-inch size is stored as 12 x
    // 25.4 mm = 304.8 mm, in the file 0.3048 m.
    expected.Frame = Typed("304.8", separator); // the Size's diameter, read back for the build
    EXPECT_EQ(DriverTexts(read, separator), expected);

    // SI in the file, always with a full stop, whatever the user's separator.
    struct TSi {
        std::string_view Key;
        const char *Value;
    };
    // Each value is the typed one moved to SI: Sd 506.7 becomes 0.05067, a factor of 10000, and Bl
    // 17.2 stays as it is. The texts are compared, not numbers, so a stray digit from the
    // conversion, such as 0.056600000000000004, would fail.
    const TSi si[] = { { DriverKey::Vas, "0.0566" }, { DriverKey::Fs, "28.5" },
        { DriverKey::Qts, "0.38" }, { DriverKey::Outer, "0.3048" }, { DriverKey::DVol, "0.0031" },
        { DriverKey::Sd, "0.05067" }, { DriverKey::Xmax, "0.0125" }, { DriverKey::Re, "3.6" },
        { DriverKey::Qes, "0.41" }, { DriverKey::Pe, "500" }, { DriverKey::Qms, "5" },
        { DriverKey::Mms, "0.0952" }, { DriverKey::Cms, "0.00033" }, { DriverKey::Bl, "17.2" },
        { DriverKey::Le, "0.0018" } };
    for (const TSi &row : si) {
        SCOPED_TRACE(row.Key);
        EXPECT_EQ(read.Value(row.Key), row.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Separators, TDriverRoundTripTest, testing::Values('.', ','), SeparatorName);

TEST(TDriverUnitsTest, SizeIsTheItemNearestTheFrameDiameter)
{
    struct TCase {
        const char *Outer; // m
        const char *Size;
    };
    // 8", 10" and 12" are 0.2032, 0.254 and 0.3048 m; halfway between 8" and 10" is 0.2286.
    const TCase cases[] = { { "0.15", "8\"" }, { "0.228", "8\"" }, { "0.23", "10\"" },
        { "0.27", "10\"" }, { "0.31", "12\"" }, { "0.46", "12\"" }, { "", "" } };
    // The upper border lies at (0.254 + 0.3048) / 2 = 0.2794, so 0.27 still gives 10". Diameters
    // beyond either end take the last size there, and no diameter gives no size.
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Outer);
        const TDriverRecord record =
            ParseDriverFile(std::string("[Driver]\nOuter=") + row.Outer + "\n", "d.wdr");
        EXPECT_EQ(DriverTexts(record, '.').Size, row.Size);
    }
}

TEST(TDriverUnitsTest, StoringChangesOnlyWhatWasChanged)
{
    // 0.31 m shows as 12", which would be stored as 0.3048. As the user did not change the size,
    // the 0.31 has to stay, and so do the spellings 5.66E-2 and 28,5.
    TDriverRecord record =
        ParseDriverFile("[Driver]\nVas=5.66E-2\nOuter=0.31\nFs=28,5\nXmax=0.012\n", "d.wdr");
    TDriverTexts texts = DriverTexts(record, ',');
    // A cleared text empties the value and keeps the key's line, which reads as no value
    // afterwards.
    texts.Xmax = "";
    // The typed comma becomes a full stop, as the first number in the file with a separator is
    // 5.66E-2. The 28,5 after it does not change that.
    texts.Qes = "0,4";
    StoreDriverTexts(texts, ',', record);
    EXPECT_EQ(ComposeDriverFile(record),
        "[Driver]\r\nVas=5.66E-2\r\nOuter=0.31\r\nFs=28,5\r\nXmax=\r\nQes=0.4\r\n");
    texts.Vas = "abc";
    EXPECT_THROW(StoreDriverTexts(texts, ',', record), TConvertError);
}

TEST(TDriverUnitsTest, ATypedValueMustBeANumberTheFileCanHold)
{
    // The messages name neither file nor key, as the text comes from the user and not from a line
    // of a file. The comma in 2,5E+ is the separator passed in; what refuses it is the exponent
    // without digits.
    const std::pair<const char *, const char *> refused[] = {
        { "1e", "'1e' is not a valid floating point value" },
        { "2,5E+", "'2,5E+' is not a valid floating point value" },
        { "1e400", "'1e400' is out of range" },
    };
    for (const auto &[text, message] : refused) {
        SCOPED_TRACE(text);
        TDriverRecord record;
        TDriverTexts texts;
        texts.Fs = text;
        try {
            StoreDriverTexts(texts, ',', record);
            ADD_FAILURE() << "stored";
        } catch (const TConvertError &error) {
            EXPECT_STREQ(error.what(), message);
        }
        // A refused text must leave nothing behind, so the record is still the bare section of a
        // new one.
        EXPECT_EQ(ComposeDriverFile(record), "[Driver]\r\n");
    }
}

TEST(TDriverUnitsTest, NameIsMakerAndModel)
{
    // The blank stands between the two only when both are there; a driver with neither has an
    // empty name.
    EXPECT_EQ(DriverName(ParseDriverFile("[Driver]\nBrand=Acme\nModel=W12\n", "d")), "Acme W12");
    EXPECT_EQ(DriverName(ParseDriverFile("[Driver]\nModel=W12\n", "d")), "W12");
    EXPECT_EQ(DriverName(ParseDriverFile("[Driver]\n", "d")), "");
}

} // namespace
