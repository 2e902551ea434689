/*
 * Checks that a load or save that fails reports it and leaves the sheet, the folder and the open
 * descriptors as they were. Two tables pair a case name with a function that prepares the
 * temporary folder and returns the name to try, and each table feeds one parameterised test. The
 * remaining tests need more than a table row holds: permission bits, a file size limit that lasts
 * for a scope, or a count of descriptors. Tests that rely on permission bits skip themselves for
 * root, whom those bits do not stop.
 */
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <iterator>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using enum TField;

// What this process holds open; the listing's own descriptor counts the same every time.
std::ptrdiff_t OpenDescriptorCount()
{
    // The empty braces become a default-constructed iterator, which marks the end of a listing, so
    // the distance is the number of entries.
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

// A file size limit, the way a full disk looks to a writer. SIGXFSZ would end the whole test
// run, so it is ignored meanwhile and the write fails with EFBIG instead.
class TFileSizeLimit {
public:
    // The signal is ignored before the limit drops, and the destructor undoes the two in the
    // opposite order, so the low limit does not meet the signal's default action.
    explicit TFileSizeLimit(rlim_t bytes)
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &FOldLimit), 0);
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        EXPECT_EQ(::sigaction(SIGXFSZ, &ignore, &FOldAction), 0);
        // The soft limit alone is lowered. A process without privileges may raise it again up to
        // the hard limit, but could not win back a lowered hard limit in the destructor.
        const rlimit limit { bytes, FOldLimit.rlim_max };
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FOldLimit);
        ::sigaction(SIGXFSZ, &FOldAction, nullptr);
    }

private:
    rlimit FOldLimit {};
    struct sigaction FOldAction { };
};

// Each case prepares the folder and gives the name to use.
struct TNameCase {
    const char *Name;
    std::string (*Prepare)(const std::string &folder);
};

void PrintTo(const TNameCase &nameCase, std::ostream *out)
{
    *out << nameCase.Name;
}

// The result becomes part of the test's name, so names within a table must differ and hold nothing
// but letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<TNameCase> &row)
{
    return row.param.Name;
}

class TNameCaseTest : public TTemporaryFolderTest,
                      public testing::WithParamInterface<TNameCase> { };

using TDesignFileFailureTest = TTemporaryFolderTest;

// Opening

using TLoadFailureTest = TNameCaseTest;

TEST_P(TLoadFailureTest, ReportsTheNameAndLeavesTheSheetUntouched)
{
    const std::string name = GetParam().Prepare(FFolder);
    TDesignSheet sheet;
    // The sheet starts filled, so a load that reset it or stored part of a file would show in the
    // comparison. The counter also catches a change that was made and then undone.
    FillSheet(sheet);
    const TSheetState before(sheet);
    TChangeCounter counter;
    sheet.AddObserver(&counter);

    EXPECT_EQ(FileErrorOf([&] { sheet.LoadDesign(name); }), "Cannot open file " + name);
    EXPECT_TRUE(TSheetState(sheet) == before);
    EXPECT_EQ(counter.Changes, 0);
    sheet.RemoveObserver(&counter);
}

// Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end, so a
// load that took them for ordinary files would hang or read on instead of failing.
const TNameCase LoadFailures[] = {
    { "MissingFile", [](const std::string &folder) { return folder + "/missing.txt"; } },
    { "EmptyName", [](const std::string &) { return std::string(); } },
    { "Folder", [](const std::string &folder) { return folder; } },
    { "Fifo",
        [](const std::string &folder) {
            MakeFifo(folder + "/pipe");
            return folder + "/pipe";
        } },
    { "LinkToAFifo",
        [](const std::string &folder) {
            MakeFifo(folder + "/pipe");
            MakeLink("pipe", folder + "/link");
            return folder + "/link";
        } },
    { "DevZero", [](const std::string &) { return std::string("/dev/zero"); } },
    { "DanglingLink",
        [](const std::string &folder) {
            MakeLink("missing.txt", folder + "/link");
            return folder + "/link";
        } },
    { "FileNamedAsAFolder",
        [](const std::string &folder) {
            WriteBytes(folder + "/design.txt", "Name=x\r\n");
            // The slash at the end asks for a folder, so the path does not resolve although
            // design.txt exists.
            return folder + "/design.txt/";
        } },
    { "LargerThanOneMebibyte",
        [](const std::string &folder) {
            std::string file = "Name=x\r\n";
            // 1 << 20 is 1048576, so the eight bytes of text are padded to 1048577, one byte more
            // than a load accepts.
            file.resize((std::size_t { 1 } << 20) + 1, ' ');
            WriteBytes(folder + "/large.txt", file);
            return folder + "/large.txt";
        } },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TLoadFailureTest, testing::ValuesIn(LoadFailures), CaseName);

TEST_F(TDesignFileFailureTest, UnreadableFileOrFolderLeavesTheSheetUntouched)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads any file whatever its permission bits";
    MakeFolder(PathOf("closed"));
    WriteBytes(PathOf("closed/design.txt"), "Name=x\r\n");
    WriteBytes(PathOf("unreadable.txt"), "Name=x\r\n");
    // 0200 leaves the owner writing without reading. 0 on the folder takes away the right to pass
    // through it, so design.txt inside cannot be reached whatever its own bits are. Both files are
    // written first, while that is still possible.
    const TModeChange closedFile(PathOf("unreadable.txt"), 0200);
    const TModeChange closedFolder(PathOf("closed"), 0);

    for (const std::string &name : { PathOf("unreadable.txt"), PathOf("closed/design.txt") }) {
        SCOPED_TRACE(name);
        TDesignSheet sheet;
        FillSheet(sheet);
        const TSheetState before(sheet);
        EXPECT_EQ(FileErrorOf([&] { sheet.LoadDesign(name); }), "Cannot open file " + name);
        EXPECT_TRUE(TSheetState(sheet) == before);
    }
}

// Saving

using TSaveFailureTest = TNameCaseTest;

TEST_P(TSaveFailureTest, ReportsTheNameAndLeavesNothingBehind)
{
    const std::string name = GetParam().Prepare(FFolder);
    // Listed after Prepare, so the case's own files are included and a file that the failed save
    // adds or removes makes a difference.
    const std::vector<std::string> before = Entries();
    const TDesignSheet sheet;
    EXPECT_EQ(FileErrorOf([&] { sheet.SaveDesign(name); }), "Cannot create file " + name);
    EXPECT_EQ(Entries(), before);
}

const TNameCase SaveFailures[] = {
    { "MissingFolder", [](const std::string &folder) { return folder + "/missing/design.txt"; } },
    { "EmptyName", [](const std::string &) { return std::string(); } },
    { "Folder",
        [](const std::string &folder) {
            MakeFolder(folder + "/designs");
            return folder + "/designs";
        } },
    { "FolderWithSlash", [](const std::string &folder) { return folder + "/"; } },
    { "Fifo",
        [](const std::string &folder) {
            MakeFifo(folder + "/pipe");
            return folder + "/pipe";
        } },
    { "LinkToAFolder",
        [](const std::string &folder) {
            MakeFolder(folder + "/designs");
            MakeLink("designs", folder + "/link");
            return folder + "/link";
        } },
    { "LinkLoop",
        [](const std::string &folder) {
            // The two links name each other, so following them reaches no file and the system
            // gives up with ELOOP.
            MakeLink("b", folder + "/a");
            MakeLink("a", folder + "/b");
            return folder + "/a";
        } },
    { "FileNamedAsAFolder",
        [](const std::string &folder) {
            WriteBytes(folder + "/design.txt", "Name=x\r\n");
            return folder + "/design.txt/";
        } },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TSaveFailureTest, testing::ValuesIn(SaveFailures), CaseName);

TEST_F(TDesignFileFailureTest, FolderOrFileThatMayNotBeWrittenIsNotReplaced)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes any file and folder whatever its permission bits";
    MakeFolder(PathOf("closed"));
    WriteBytes(PathOf("readonly.txt"), "Name=old\r\n");
    const TModeChange closedFolder(PathOf("closed"), 0555);
    // Renaming a new file over this one would need write permission on the folder alone, so a save
    // that replaces files that way has to heed the file's own bits to refuse.
    const TModeChange readOnlyFile(PathOf("readonly.txt"), 0444);
    const TDesignSheet sheet;

    for (const std::string &name : { PathOf("closed/design.txt"), PathOf("readonly.txt") }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileErrorOf([&] { sheet.SaveDesign(name); }), "Cannot create file " + name);
    }
    EXPECT_EQ(ReadBytes(PathOf("readonly.txt")), "Name=old\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string> { "closed", "readonly.txt" }));
    EXPECT_TRUE(std::filesystem::is_empty(PathOf("closed")));
}

TEST_F(TDesignFileFailureTest, FullDiskKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    TDesignSheet sheet;
    sheet.SaveDesign(PathOf("design.txt"));
    const std::string old = ReadBytes(PathOf("design.txt"));
    FillSheet(sheet);
    {
        // The fixed field names alone pass 64 bytes by the sixth line, so neither save can fit.
        // The limit binds other files this process writes too, a redirected test log included, so
        // the scope ends right after the saves.
        const TFileSizeLimit limit(64);
        EXPECT_EQ(
            FileErrorOf([&] { sheet.SaveDesign(PathOf("design.txt")); }), "Stream write error");
        EXPECT_EQ(FileErrorOf([&] { sheet.SaveDesign(PathOf("new.txt")); }), "Stream write error");
    }
    EXPECT_EQ(ReadBytes(PathOf("design.txt")), old);
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
}

TEST_F(TDesignFileFailureTest, NoDescriptorOutlivesALoadOrASave)
{
    MakeFolder(PathOf("designs"));
    std::string large = "Name=x\r\n";
    large.resize((std::size_t { 1 } << 20) + 1, ' ');
    WriteBytes(PathOf("large.txt"), large);
    TDesignSheet sheet;
    sheet.SaveDesign(PathOf("design.txt"));
    // Counted after one complete save, so a descriptor that the first use opened and kept would be
    // in both counts.
    const std::ptrdiff_t before = OpenDescriptorCount();

    sheet.SaveDesign(PathOf("design.txt"));
    sheet.LoadDesign(PathOf("design.txt"));
    for (const char *name : { "missing.txt", "designs", "large.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(FileErrorOf([&] { sheet.LoadDesign(PathOf(name)); }), "no error");
    }
    for (const char *name : { "designs", "missing/design.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_NE(FileErrorOf([&] { sheet.SaveDesign(PathOf(name)); }), "no error");
    }
    {
        const TFileSizeLimit limit(64);
        EXPECT_EQ(
            FileErrorOf([&] { sheet.SaveDesign(PathOf("design.txt")); }), "Stream write error");
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

} // namespace
