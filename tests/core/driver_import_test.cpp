/*
 * Checks the import of drivers from several kinds of files into a library folder, down to the
 * wording of the report. Each test writes its source files into a temporary folder, runs
 * ImportDriverSources or ImportQspeakersDrivers, and compares ImportReport with the library's
 * files afterwards. The import puts its questions to two callbacks of the fixture: one about a
 * driver the library already has, one about the name of a driver whose file gives none. Both log
 * what they were asked and return an answer the test has set before, so a question too many or too
 * few shows.
 */
#include "drivers/driver_file.h"
#include "drivers/driver_import.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_library.h"
#include "sheet/errors.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Every test starts with a library that holds w12.wdr alone. The base class has to be set up
// first, since the library lies in its temporary folder.
class TDriverImportTest : public TTemporaryFolderTest {
protected:
    void SetUp() override
    {
        TTemporaryFolderTest::SetUp();
        MakeLibrary();
    }

    // The library of the W12 alone.
    void MakeLibrary()
    {
        // Clearing the folder first lets a test call this again between its cases, after an import
        // has added or replaced files.
        std::filesystem::remove_all(Library());
        CreateDriverLibraryFolder(Library());
        WriteBytes(Library() + "/w12.wdr", W12File);
    }

    std::string Library() const { return PathOf("library"); }
    // Gives the names in the order of the library's list, without the folder; the + 1 skips the
    // slash behind it.
    std::vector<std::string> LibraryFiles() const
    {
        std::vector<std::string> names;
        for (const TDriverLibraryEntry &entry : ReadDriverLibrary(Library()))
            names.push_back(entry.FileName.substr(Library().size() + 1));
        return names;
    }
    // The callback holds this and reads Answer only when it is asked, so a test can change the
    // answer between two imports. It logs entries such as 'ACME w12 in w12.wdr', cut to the bare
    // file name because the temporary folder's path is not fixed.
    TDuplicateQuestion Ask()
    {
        return [this](const std::string &name, const std::string &file) {
            Asked.push_back(name + " in " + file.substr(file.rfind('/') + 1));
            return Answer;
        };
    }
    // Works like Ask, but for the name of a nameless driver. An empty GivenName stands for a user
    // who gave none.
    TDriverNameQuestion Name()
    {
        return [this](const std::string &file) {
            NamesAsked.push_back(file.substr(file.rfind('/') + 1));
            return GivenName;
        };
    }

    static constexpr const char *W12File = "[Driver]\r\nBrand=Acme\r\nModel=W12\r\nFs=28.5\r\n";
    // Cancel is the default, so a question no test expected leaves the driver out and does not
    // change a file.
    TDuplicateDriver Answer = TDuplicateDriver::Cancel;
    std::vector<std::string> Asked;
    std::optional<TDriverName> GivenName;
    std::vector<std::string> NamesAsked;
};

TEST_F(TDriverImportTest, EachKindOfFileIsTakenAsItsEndingSays)
{
    WriteBytes(PathOf("drivers.CSV"), "Maker,Model,Fs\nBolt,B10,35\nCrow,C8,40\n");
    WriteBytes(PathOf("measured.txt"), "Fs 31 Hz\nVas 20 l\n");
    WriteBytes(PathOf("s15.wdr"), "[Driver]\nModel=S15\n");
    // The blanks around the maker must not reach the record or the file name, which becomes 'Dune
    // D6.wdr'.
    GivenName = TDriverName { " Dune ", "D6" };
    const std::vector<std::string> sources { PathOf("drivers.CSV"), PathOf("measured.txt"),
        PathOf("s15.wdr") };

    const std::vector<TDriverImport> imports =
        ImportDriverSources(sources, Library(), Ask(), Name());

    EXPECT_EQ(ImportReport(imports),
        "Taken: 4 of 4 drivers.\n"
        "drivers.CSV, line 2 is taken as Bolt B10.wdr\n"
        "drivers.CSV, line 3 is taken as Crow C8.wdr\n"
        "measured.txt is taken as Dune D6.wdr\n"
        "s15.wdr is taken");
    EXPECT_EQ(NamesAsked, std::vector<std::string> { "measured.txt" });
    EXPECT_EQ(LibraryFiles(),
        (std::vector<std::string> {
            "Bolt B10.wdr", "Crow C8.wdr", "Dune D6.wdr", "s15.wdr", "w12.wdr" }));
    // The file is in SI units, so 20 l is written as 0.02. Brand and Model follow the parameters
    // because they are added after the text was read.
    EXPECT_EQ(ReadBytes(Library() + "/Dune D6.wdr"),
        "; Imported from " + PathOf("measured.txt") +
            "\r\n[Driver]\r\nFs=31\r\nVas=0.02\r\nBrand=Dune\r\nModel=D6\r\n");
    EXPECT_EQ(Asked, std::vector<std::string> {});
}

// Nothing of a CSV with one bad row is taken, and the others still are.
TEST_F(TDriverImportTest, ACsvWithOneBadRowAddsNone)
{
    // Row B10 is good and stands before the bad one, so the whole list must be read before
    // anything is written.
    WriteBytes(PathOf("drivers.csv"), "Model,Fs\nB10,35\nC8,forty\nD6,50\n");
    WriteBytes(PathOf("s15.wdr"), "[Driver]\nModel=S15\n");
    const std::vector<std::string> sources { PathOf("drivers.csv"), PathOf("s15.wdr") };

    const std::vector<TDriverImport> imports =
        ImportDriverSources(sources, Library(), Ask(), Name());

    // The refused CSV counts as one in '1 of 2', not as its three rows.
    EXPECT_EQ(ImportReport(imports),
        "Taken: 1 of 2 drivers.\ndrivers.csv is not taken: " + PathOf("drivers.csv") +
            ", line 3: Fs: 'forty' is not a valid floating point value\ns15.wdr is taken");
    EXPECT_EQ(LibraryFiles(), (std::vector<std::string> { "s15.wdr", "w12.wdr" }));
}

TEST_F(TDriverImportTest, AParameterTextNeedsAMakerOrAModel)
{
    WriteBytes(PathOf("measured.txt"), "Fs 31 Hz\n");
    WriteBytes(PathOf("empty.txt"), "nothing here\n");
    struct TCase {
        const char *Name;
        const char *File;
        std::optional<TDriverName> Given;
        std::string Report;
    };
    // With a single result the report is that one line, without a count above it.
    const TCase cases[] = {
        { "left out", "measured.txt", std::nullopt,
            "measured.txt is not taken: no maker and model were given" },
        { "blank", "measured.txt", TDriverName { " ", "" },
            "measured.txt is not taken: a driver needs a maker or a model" },
        // Not asked: the file is refused before.
        { "unreadable", "empty.txt", TDriverName { "A", "B" },
            "empty.txt is not taken: " + PathOf("empty.txt") + ": no Thiele/Small parameters" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Name);
        GivenName = row.Given;
        const std::vector<std::string> sources { PathOf(row.File) };
        EXPECT_EQ(ImportReport(ImportDriverSources(sources, Library(), Ask(), Name())), row.Report);
        EXPECT_EQ(LibraryFiles(), std::vector<std::string> { "w12.wdr" });
    }
    // Two questions for three cases: the blank name was asked for and then refused, while
    // empty.txt failed before its name mattered.
    EXPECT_EQ(NamesAsked, (std::vector<std::string> { "measured.txt", "measured.txt" }));
}

// An imported driver is never written over one of the library's without asking.
TEST_F(TDriverImportTest, ADriverTheLibraryHasIsAskedAbout)
{
    // Maker and model differ from the library's Acme W12 only in case and still count as the same
    // driver.
    WriteBytes(PathOf("drivers.csv"), "Maker,Model,Fs\nACME,w12,30\n");
    const std::vector<std::string> sources { PathOf("drivers.csv") };
    struct TCase {
        TDuplicateDriver Answer;
        const char *Report;
        std::vector<std::string> Files;
        const char *Fs; // of w12.wdr
    };
    // KeepBoth needs no number in the name: the new file is called after the driver, 'ACME
    // w12.wdr', which is another name than w12.wdr. Replace keeps the library's file name and
    // changes its content, Fs from 28.5 to 30.
    const TCase cases[] = {
        { TDuplicateDriver::Cancel,
            "drivers.csv, line 2 is not taken: ACME w12 is already in the library", { "w12.wdr" },
            "28.5" },
        { TDuplicateDriver::KeepBoth, "drivers.csv, line 2 is taken as ACME w12.wdr",
            { "ACME w12.wdr", "w12.wdr" }, "28.5" },
        { TDuplicateDriver::Replace, "drivers.csv, line 2 is taken in place of w12.wdr",
            { "w12.wdr" }, "30" },
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Report);
        // The Replace and KeepBoth cases change the library, so each case begins with a new one.
        MakeLibrary();
        Answer = row.Answer;
        Asked.clear();
        EXPECT_EQ(ImportReport(ImportDriverSources(sources, Library(), Ask(), Name())), row.Report);
        EXPECT_EQ(Asked, std::vector<std::string> { "ACME w12 in w12.wdr" });
        EXPECT_EQ(LibraryFiles(), row.Files);
        EXPECT_EQ(ReadDriverFile(Library() + "/w12.wdr").Value(DriverKey::Fs), row.Fs);
    }
}

// A list taken again asks only about what has changed since: a database of hundreds would
// otherwise ask about each.
TEST_F(TDriverImportTest, AListTakenAgainAsksOnlyAboutWhatChanged)
{
    WriteBytes(PathOf("drivers.csv"), "Model,Fs\nB10,35\nC8,40\n");
    const std::vector<std::string> sources { PathOf("drivers.csv") };
    // Fills the library with B10 and C8; neither is there yet, so this run asks nothing.
    ImportDriverSources(sources, Library(), Ask(), Name());
    // Only C8 differs now, 41 instead of 40. B10 is left out without a question, even though the
    // answer is set to Replace.
    WriteBytes(PathOf("drivers.csv"), "Model,Fs\nB10,35\nC8,41\n");
    Answer = TDuplicateDriver::Replace;

    EXPECT_EQ(ImportReport(ImportDriverSources(sources, Library(), Ask(), Name())),
        "Taken: 1 of 2 drivers.\n"
        "drivers.csv, line 2 is not taken: B10 is already in the library\n"
        "drivers.csv, line 3 is taken in place of C8.wdr");
    EXPECT_EQ(Asked, std::vector<std::string> { "C8 in C8.wdr" });
    EXPECT_EQ(ReadDriverFile(Library() + "/C8.wdr").Value(DriverKey::Fs), "41");
}

TEST_F(TDriverImportTest, TheQspeakersDatabaseSaysWhatItRefused)
{
    std::string database = "<speakers>\n<speaker vendor=\"V\" model=\"bad\" fs=\"-1\"/>\n";
    for (int index = 1; index <= 11; ++index)
        database += "<speaker vendor=\"V\" model=\"M" + std::to_string(index) + "\" fs=\"30\"/>\n";
    database += "<speaker vendor=\"Acme\" model=\"W12\" fs=\"31\"/>\n</speakers>\n";
    WriteBytes(PathOf("db.xml"), database);
    Answer = TDuplicateDriver::Cancel;

    const std::vector<TDriverImport> imports =
        ImportQspeakersDrivers(PathOf("db.xml"), Library(), Ask());

    // Eleven taken are too many to list; the refused still are.
    EXPECT_EQ(ImportReport(imports),
        "Taken: 11 of 13 drivers.\n"
        "V bad, line 2 is not taken: Fs: '-1' is not above zero\n"
        "Acme W12, line 14 is not taken: Acme W12 is already in the library");
    // The eleven taken and the w12.wdr that was there before.
    EXPECT_EQ(LibraryFiles().size(), 12u);
    EXPECT_EQ(ReadBytes(Library() + "/V M1.wdr"),
        "; Imported from the qspeakers driver database (GPL-3.0-or-later), " + PathOf("db.xml") +
            ", line 3\r\n[Driver]\r\nBrand=V\r\nModel=M1\r\nFs=30\r\n");

    // A database that does not open comes back as a result with its reason; the call does not
    // throw.
    EXPECT_EQ(ImportReport(ImportQspeakersDrivers(PathOf("none.xml"), Library(), Ask())),
        "none.xml is not taken: Cannot open file " + PathOf("none.xml"));
}

} // namespace
