/*
 * Checks what becomes of the file itself when a save lands on one that already exists: its inode,
 * links, owner, group and mode, and whether a symbolic link is followed. Several tests run the
 * design writer and the driver file writer through one table and expect the bytes that the same
 * writer puts in a new file, so they do not depend on either format. The permission test needs a
 * user who is not root, while the tests with two users need root, which gives files away or forks
 * a child that takes on the other identity.
 */
#include "drivers/driver_file.h"
#include "sheet/design_sheet.h"
#include "tests/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using enum TField;

// The second user of the tests that need two: root plants files of nobody's, or saves as nobody.
constexpr uid_t OtherUser = 65534;
constexpr gid_t OtherGroup = 65534;

struct stat StatusOf(const std::string &path)
{
    struct stat status { };
    // lstat describes a symbolic link itself, where stat would describe the file it leads to.
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

void SaveNamed(const std::string &path, const std::string &name)
{
    TDesignSheet sheet;
    sheet.SetText(EditName, name);
    sheet.SaveDesign(path);
}

void WriteDriverNamed(const std::string &path, const std::string &name)
{
    TDriverRecord record;
    record.SetValue("Model", name);
    WriteDriverFile(record, path);
}

// Every kind of file root may write over a user's that these tests cover; each must keep to
// the writer's rules, so each is checked as a design is.
struct TWriter {
    const char *Kind;
    void (*Write)(const std::string &path, const std::string &name);
};
// The design writer must stay first, because SavedDesign takes it by index 0.
constexpr TWriter Writers[] = { { "design", SaveNamed }, { "driver file", WriteDriverNamed } };

// Gives the bytes to expect by letting the writer fill a fresh file. The process id in the name
// keeps test processes running side by side apart, and the file is removed so that the next call
// starts without one.
std::string Written(const TWriter &writer, const std::string &name)
{
    const std::string path = testing::TempDir() + "ventora-expected-" + std::to_string(::getpid());
    writer.Write(path, name);
    const std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

std::string SavedDesign(const std::string &name)
{
    return Written(Writers[0], name);
}

// Saves as the other user in a child process: 0 when the save went through, 1 when it threw,
// 2 when the child could not become that user.
int SaveAsOtherUser(const std::string &path, const std::string &name)
{
    // User and group ids belong to the process, so changing them in a child leaves the test itself
    // root.
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups go first and the user last, because a process that has given up root may no
        // longer change its groups. Setting the real, effective and saved ids together leaves no
        // way back to root.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(OtherGroup, OtherGroup, OtherGroup) != 0 ||
            ::setresuid(OtherUser, OtherUser, OtherUser) != 0)
            ::_exit(2);
        // The child leaves through _exit on each of these paths, so it neither returns into the
        // test run nor runs the exit handlers and buffered output it inherited from the parent.
        try {
            SaveNamed(path, name);
        } catch (const std::exception &) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status and gives -1, which differs from the three
    // codes above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// These need the permission bits to bind, so not root; the suite runs them in a user namespace
// when it runs as root.
using TUnprivilegedSaveTest = TTemporaryFolderTest;

TEST_F(TUnprivilegedSaveTest, FileInAFolderThatMayNotBeWrittenIsSavedInPlace)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes any folder whatever its permission bits";
    MakeFolder(PathOf("closed"));
    WriteBytes(PathOf("closed/design.txt"), "Name=old\r\n");
    const ino_t inode = InodeOf(PathOf("closed/design.txt"));
    // With 0555 no entry can be added or renamed in the folder, so neither a temporary file nor a
    // replacement is possible, and writing into the existing file is what remains. Listing the
    // folder still works.
    const TModeChange closedFolder(PathOf("closed"), 0555);

    SaveNamed(PathOf("closed/design.txt"), "new");

    EXPECT_EQ(ReadBytes(PathOf("closed/design.txt")), SavedDesign("new"));
    EXPECT_EQ(InodeOf(PathOf("closed/design.txt")), inode);
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(PathOf("closed")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string> { "design.txt" }));
}

using TInPlaceSaveTest = TTemporaryFolderTest;

TEST_F(TInPlaceSaveTest, HardLinkedDesignIsWrittenInPlace)
{
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Kind);
        WriteBytes(PathOf("design.txt"), "Name=old\r\n");
        ASSERT_EQ(::link(PathOf("design.txt").c_str(), PathOf("copy.txt").c_str()), 0);

        writer.Write(PathOf("design.txt"), "new");

        // Read through the other name: a save that put a new file in place of design.txt would
        // leave the old text here and break the link.
        EXPECT_EQ(ReadBytes(PathOf("copy.txt")), Written(writer, "new"));
        EXPECT_EQ(InodeOf(PathOf("design.txt")), InodeOf(PathOf("copy.txt")));
        EXPECT_EQ(StatusOf(PathOf("design.txt")).st_nlink, 2u);
        EXPECT_EQ(Entries(), (std::vector<std::string> { "copy.txt", "design.txt" }));
        // The second writer's round links copy.txt again, and link fails when the name is already
        // taken.
        std::filesystem::remove(PathOf("copy.txt"));
    }
}

// These need root, to make files another user's or to become that user.
class TTwoUserSaveTest : public TTemporaryFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, for a skipped test too. A skip raised in SetUp keeps the
        // test body from running.
        TTemporaryFolderTest::SetUp();
        if (!RunningAsRoot())
            GTEST_SKIP() << "only root can make files of another user";
    }
};

TEST_F(TTwoUserSaveTest, PlantedLinkInAStickyFolderIsRefused)
{
    struct TRow {
        const char *Name;
        mode_t FolderMode;
        uid_t FolderOwner;
        uid_t LinkOwner;
        bool Followed;
    };
    // A link is refused when its folder is both sticky and writable by all and its owner is
    // neither the saving user, here root, nor the folder's owner. The first row meets all of this;
    // each later row changes one condition of it and is followed. 01755, for instance, is sticky
    // but lacks write permission for others.
    const TRow rows[] = {
        { "another user's link in a sticky shared folder", 01777, 0, OtherUser, false },
        { "our own link there", 01777, 0, 0, true },
        { "the folder owner's link there", 01777, OtherUser, OtherUser, true },
        { "another user's link in a sticky folder not shared", 01755, 0, OtherUser, true },
        { "another user's link in a shared folder not sticky", 0777, 0, OtherUser, true },
    };
    WriteBytes(PathOf("victim.txt"), "Name=old\r\n");
    for (const TWriter &writer : Writers)
        for (const TRow &row : rows) {
            SCOPED_TRACE(std::string(writer.Kind) + ", " + row.Name);
            const std::string folder = PathOf("shared");
            MakeFolder(folder);
            ASSERT_EQ(::chmod(folder.c_str(), row.FolderMode), 0);
            ASSERT_EQ(::chown(folder.c_str(), row.FolderOwner, 0), 0);
            MakeLink(PathOf("victim.txt"), folder + "/design.txt");
            // lchown gives away the link itself; chown would follow it and change the owner of
            // victim.txt.
            ASSERT_EQ(::lchown((folder + "/design.txt").c_str(), row.LinkOwner, 0), 0);
            // A followed row overwrites the victim, so each row starts it from the old text again.
            WriteBytes(PathOf("victim.txt"), "Name=old\r\n");

            std::string error = "no error";
            try {
                writer.Write(folder + "/design.txt", "new");
            } catch (const TFileError &thrown) {
                error = thrown.what();
            }

            EXPECT_EQ(
                error, row.Followed ? "no error" : "Cannot create file " + folder + "/design.txt");
            EXPECT_EQ(ReadBytes(PathOf("victim.txt")),
                row.Followed ? Written(writer, "new") : "Name=old\r\n");
            // A followed save writes to the link's target and must not put a file in the link's
            // place.
            EXPECT_TRUE(std::filesystem::is_symlink(folder + "/design.txt"));
            std::filesystem::remove_all(folder);
        }
}

TEST_F(TTwoUserSaveTest, RootKeepsTheOwnerGroupAndModeOfAUsersDesign)
{
    for (const TWriter &writer : Writers) {
        SCOPED_TRACE(writer.Kind);
        WriteBytes(PathOf("design.txt"), "Name=old\r\n");
        ASSERT_EQ(::chown(PathOf("design.txt").c_str(), OtherUser, OtherGroup), 0);
        ASSERT_EQ(::chmod(PathOf("design.txt").c_str(), 0640), 0);

        writer.Write(PathOf("design.txt"), "new");

        const struct stat status = StatusOf(PathOf("design.txt"));
        EXPECT_EQ(status.st_uid, OtherUser);
        EXPECT_EQ(status.st_gid, OtherGroup);
        // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(ReadBytes(PathOf("design.txt")), Written(writer, "new"));
        EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
    }
}

TEST_F(TTwoUserSaveTest, AnotherUsersFileThatMayBeWrittenIsWrittenInPlace)
{
    // The user may create files here, but a new one would be the user's, not root's.
    const TModeChange sharedFolder(FFolder, 0777);
    WriteBytes(PathOf("design.txt"), "Name=old\r\n");
    // Set by chmod because the umask may take write permission for others from a newly made file,
    // and the other user could then not write it.
    ASSERT_EQ(::chmod(PathOf("design.txt").c_str(), 0666), 0);
    const ino_t inode = InodeOf(PathOf("design.txt"));

    ASSERT_EQ(SaveAsOtherUser(PathOf("design.txt"), "new"), 0);

    const struct stat status = StatusOf(PathOf("design.txt"));
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(status.st_gid, 0u);
    EXPECT_EQ(status.st_ino, inode);
    EXPECT_EQ(ReadBytes(PathOf("design.txt")), SavedDesign("new"));
    EXPECT_EQ(Entries(), (std::vector<std::string> { "design.txt" }));
}

} // namespace
