/*
 * Checks that a save puts a complete new file in place of the old one in a single step. One test
 * kills a traced child just before its file would get a name, another reads the old file through a
 * stream opened before the save. The rest check what the replacement must carry over or respect:
 * permission bits, the umask for a new file, and symbolic links, which stay while the file they
 * lead to is replaced.
 */
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <csignal>

#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using enum TField;

// The umask belongs to the whole process and can be read only by setting it, so the constructor
// does both at once. Copying is deleted because a second destructor would set the old mask again
// at the wrong time.
class TUmask {
public:
    explicit TUmask(mode_t mask) : FOld(::umask(mask)) { }
    TUmask(const TUmask &) = delete;
    TUmask &operator=(const TUmask &) = delete;
    ~TUmask() { ::umask(FOld); }

private:
    mode_t FOld;
};

// Leaves the file at the path; a caller that compares the folder's content has to remove it.
std::string SavedBytes(const TDesignSheet &sheet, const std::string &path)
{
    sheet.SaveDesign(path);
    return ReadBytes(path);
}

using TReplaceTest = TTemporaryFolderTest;

// The calls that give a file a name: the last moment at which a save can be cut short.
bool NamesAFile(std::uint64_t call)
{
    // The plain calls are behind #ifdef because some architectures have only the variants ending
    // in "at".
    switch (call) {
#ifdef SYS_link
    case SYS_link:
#endif
#ifdef SYS_rename
    case SYS_rename:
#endif
    case SYS_linkat:
    case SYS_renameat:
    case SYS_renameat2:
        return true;
    default:
        return false;
    }
}

// Saves in a child process that this one traces, and kills it as it enters the first call that
// would name a file: its content is written by then, not yet in place. False when it never got
// there.
bool SaveKilledBeforeItNamesAFile(const TDesignSheet &sheet, const std::string &path)
{
    // The child stops itself before it saves, which gives the parent time to set the options
    // below; otherwise the first calls could run unwatched.
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        try {
            sheet.SaveDesign(path);
        } catch (const std::exception &) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    // TRACESYSGOOD adds 0x80 to the signal number at a call's stop: SIGTRAP, 5, is reported as 133
    // and cannot be confused with a real SIGTRAP. EXITKILL ends the child if this process dies.
    EXPECT_EQ(
        ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL), 0);
    int signal = 0;
    // Each turn resumes the child up to its next call, return from a call, or signal. The first
    // passes signal 0, which drops the SIGSTOP. If the child exits, its save finished or threw
    // without a naming call, and the answer is false.
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0 ||
            ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
            return false;
        // Cleared so that a signal is passed on once and not again at each later stop.
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            // A signal for the child, not a call: it gets it as it would untraced.
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call {};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0)
            return false;
        // A call stops the child twice, on entry and on exit, and only the entry data holds its
        // number. On entry the call has not been carried out, so killing here keeps the name from
        // being given.
        if (call.op == PTRACE_SYSCALL_INFO_ENTRY && NamesAFile(call.entry.nr)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return true;
        }
    }
}

TEST_F(TReplaceTest, SaveKilledBeforeItNamesItsFileLeavesNothingBehind)
{
    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    TDesignSheet sheet;
    FillSheet(sheet);

    // Once over an existing file, once for a new one. A temporary file created under a name of its
    // own would survive the kill and show up in Entries().
    for (const char *name : { "design.txt", "new.txt" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SaveKilledBeforeItNamesAFile(sheet, PathOf(name)));
    }

    EXPECT_EQ(ReadBytes(PathOf("design.txt")), "Name=old\r\n");
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
}

TEST_F(TReplaceTest, ReplacesTheFileInOneStepNotInPlace)
{
    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    // A reader that opened the old file keeps seeing all of it.
    std::ifstream reader(PathOf("design.txt"), std::ios::binary);
    TDesignSheet sheet;
    sheet.SetText(EditName, "new");
    sheet.SaveDesign(PathOf("design.txt"));

    // Read only now, after the save: writing in place would have changed what this stream sees.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reader), {}), "Name=old\r\n");
    EXPECT_TRUE(ReadBytes(PathOf("design.txt")).starts_with("Name=new\r\n"));
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
}

TEST_F(TReplaceTest, ExistingFileKeepsItsPermissionBits)
{
    // A tight umask shows the bits come from the old file, not from the create.
    const TUmask umask(077);
    // Under umask 077 a create gives 0600 at most, so the other modes can only come from the old
    // file. A failure shows the mode in decimal: 0640 appears as 416.
    for (const mode_t mode : { 0640, 0604, 0755, 0600, 0666 }) {
        SCOPED_TRACE(mode);
        WriteBytes(PathOf("design.txt"), "Name=old\r\n");
        ASSERT_EQ(::chmod(PathOf("design.txt").c_str(), mode), 0);
        const TDesignSheet sheet;
        sheet.SaveDesign(PathOf("design.txt"));
        EXPECT_EQ(PermissionsOf(PathOf("design.txt")), mode);
    }
}

TEST_F(TReplaceTest, NewFileGetsWhatAPlainCreateWouldGive)
{
    // The expected mode is 0666 without the bits of the mask: for 027 that leaves 0640.
    for (const auto &[mask, mode] :
        { std::pair<mode_t, mode_t> { 022, 0644 }, { 027, 0640 }, { 077, 0600 }, { 0, 0666 } }) {
        SCOPED_TRACE(mask);
        const TUmask umask(mask);
        // The mask makes each name different, in decimal, so 022 gives new18.txt. A reused name
        // would already exist and keep its earlier bits.
        const std::string path = PathOf("new" + std::to_string(mask) + ".txt");
        const TDesignSheet sheet;
        sheet.SaveDesign(path);
        EXPECT_EQ(PermissionsOf(path), mode);
    }
}

// All names count from the test's folder, while a target is stored in the link as written, apart
// from a leading "@". ReplacedExists is false where the save has to create the file.
struct TLinkCase {
    const char *Name;
    std::vector<std::pair<std::string, std::string>> Links; // name -> target; "@" is the folder
    std::string Saved; // the name given to the save
    std::string Replaced; // the file that gets the design
    bool ReplacedExists;
};

void PrintTo(const TLinkCase &linkCase, std::ostream *out)
{
    *out << linkCase.Name;
}

class TLinkTest : public TTemporaryFolderTest, public testing::WithParamInterface<TLinkCase> { };

TEST_P(TLinkTest, ReplacesTheFileTheLinkNamesAndKeepsTheLink)
{
    const TLinkCase &linkCase = GetParam();
    MakeFolder(PathOf("real"));
    MakeFolder(PathOf("links"));
    if (linkCase.ReplacedExists)
        WriteBytes(PathOf(linkCase.Replaced), "Name=old\r\n");
    // Copies, not references, since "@" is replaced in the target: "@/links/middle.txt" becomes an
    // absolute path in the test's folder.
    for (auto [name, target] : linkCase.Links) {
        if (target.front() == '@')
            target.replace(0, 1, FFolder);
        MakeLink(target, PathOf(name));
    }

    TDesignSheet sheet;
    sheet.SetText(EditName, "new");
    const std::string expected = SavedBytes(sheet, PathOf("expected.txt"));
    std::filesystem::remove(PathOf("expected.txt"));
    sheet.SaveDesign(PathOf(linkCase.Saved));

    EXPECT_EQ(ReadBytes(PathOf(linkCase.Replaced)), expected);
    // is_symlink does not follow the link, so a save that put its file over the link fails here.
    for (const auto &[name, target] : linkCase.Links)
        EXPECT_TRUE(std::filesystem::is_symlink(PathOf(name))) << name;
    // Searches subfolders too, because a leftover could lie next to the link's target.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(FFolder))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

const TLinkCase LinkCases[] = {
    { "RelativeLinkIntoAFolder", { { "design.txt", "real/target.txt" } }, "design.txt",
        "real/target.txt", true },
    { "RelativeLinkCountsFromItsOwnFolder", { { "links/design.txt", "../real/target.txt" } },
        "links/design.txt", "real/target.txt", true },
    { "ChainOfAbsoluteAndRelativeLinks",
        { { "design.txt", "@/links/middle.txt" }, { "links/middle.txt", "../target.txt" } },
        "design.txt", "target.txt", true },
    { "DanglingLinkCreatesItsTarget", { { "design.txt", "real/new.txt" } }, "design.txt",
        "real/new.txt", false },
};

INSTANTIATE_TEST_SUITE_P(DesignFile, TLinkTest, testing::ValuesIn(LinkCases),
    [](const testing::TestParamInfo<TLinkCase> &row) { return std::string(row.param.Name); });

} // namespace
