#include "files/atomic_file_writer.h"

#include "files/file_descriptor.h"
#include "files/link_target.h"
#include "files/temporary_file.h"
#include "sheet/errors.h"

#include <optional>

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

    std::optional<mode_t> keptPermissions;
    struct stat status { };
    if (::lstat(target->c_str(), &status) == 0) {
        // A file the user may not write is refused, just as writing it in place would be.
        if (!S_ISREG(status.st_mode) ||
            ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0)
            throw cannotCreate;
        keptPermissions = status.st_mode & PermissionBits;
    } else if (errno != ENOENT) {
        throw cannotCreate;
    }

    const std::string folder = FolderOf(*target);
    TTemporaryFile temporary(folder, keptPermissions.value_or(NewFilePermissions));
    if (!temporary.IsOpen() || (keptPermissions && !temporary.SetPermissions(*keptPermissions)))
        throw cannotCreate;
    if (!WriteAll(temporary.Descriptor(), content) || !temporary.SyncAndClose())
        throw writeError;
    if (!temporary.RenameOver(*target))
        throw cannotCreate;
    if (!SyncFolder(folder))
        throw writeError;
}
