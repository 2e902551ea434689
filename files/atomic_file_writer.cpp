#include "files/atomic_file_writer.h"

#include "files/file_descriptor.h"
#include "files/link_target.h"
#include "files/temporary_file.h"
#include "sheet/errors.h"

#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t NewFilePermissions = 0666; // what a plain create asks for; the umask applies
constexpr mode_t PermissionBits = 0777;

// The rename is only durable once the folder itself is on the disk.
bool SyncFolder(const std::string &folder)
{
    TFileDescriptor handle(RetryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    // A folder we may write but not list cannot be opened to sync; the rename stands anyway.
    if (!handle.IsOpen())
        return true;
    // EINVAL: the file system has no way to sync a folder.
    return RetryOnInterrupt([&] { return ::fsync(handle.Get()); }) == 0 || errno == EINVAL;
}

bool MayCreateIn(const std::string &folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// Emptied and written through the existing file, which keeps its inode and with it its owner,
// group, permission bits, hard links and extended attributes.
void WriteInPlace(const std::string &target, std::string_view content,
    const TFileError &cannotCreate, const TFileError &writeError)
{
    // Without blocking and without following: the name may have become a FIFO or a link since.
    TFileDescriptor file(RetryOnInterrupt([&] {
        return ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    }));
    struct stat status { };
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotCreate;
    if (RetryOnInterrupt([&] { return ::ftruncate(file.Get(), 0); }) != 0 ||
        !WriteAll(file.Get(), content) ||
        RetryOnInterrupt([&] { return ::fsync(file.Get()); }) != 0 || !file.Close())
        throw writeError;
}

} // namespace

void ReplaceFileContent(const std::string &fileName, std::string_view content)
{
    const TFileError cannotCreate("Cannot create file " + fileName);
    const TFileError writeError("Stream write error");
    if (fileName.empty())
        throw cannotCreate;
    const std::optional<std::string> target = FollowSymbolicLinks(fileName);
    if (!target)
        throw cannotCreate;
    const std::string folder = FolderOf(*target);

    std::optional<struct stat> old;
    struct stat status { };
    if (::lstat(target->c_str(), &status) == 0) {
        // A file the user may not write is refused, just as writing it in place would be.
        if (!S_ISREG(status.st_mode) ||
            ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            throw cannotCreate;
        old = status;
        if (status.st_nlink > 1 || !MayCreateIn(folder))
            return WriteInPlace(*target, content, cannotCreate, writeError);
    } else if (errno != ENOENT) {
        throw cannotCreate;
    }

    TTemporaryFile temporary(folder, old ? old->st_mode & PermissionBits : NewFilePermissions);
    if (!temporary.IsOpen())
        throw cannotCreate;
    // What a new file cannot take over from the old one is kept by writing the old one instead.
    // The owner goes first: a change of owner may clear bits of the mode.
    if (old &&
        (!temporary.SetOwner(old->st_uid, old->st_gid) ||
            !temporary.SetPermissions(old->st_mode & PermissionBits)))
        return WriteInPlace(*target, content, cannotCreate, writeError);
    if (!WriteAll(temporary.Descriptor(), content) || !temporary.Sync())
        throw writeError;
    if (!temporary.RenameOver(*target))
        throw cannotCreate;
    if (!SyncFolder(folder))
        throw writeError;
}

void ReplaceFileContent(const std::string &fileName, std::string_view content, std::size_t maxBytes)
{
    if (content.size() > maxBytes)
        throw TFileError("Cannot create file " + fileName + ": " + std::to_string(content.size()) +
            " bytes is more than the " + std::to_string(maxBytes) + " that Open reads back");
    ReplaceFileContent(fileName, content);
}
