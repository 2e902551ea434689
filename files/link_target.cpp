#include "files/link_target.h"

#include <cerrno>
#include <climits>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The kernel gives up after this many links in one lookup (MAXSYMLINKS); so do we.
constexpr int MaxLinksFollowed = 40;

std::optional<std::string> ReadLink(const std::string &link)
{
    std::vector<char> buffer(PATH_MAX);
    const ssize_t length = ::readlink(link.c_str(), buffer.data(), buffer.size());
    // A result that fills the buffer may have been cut short.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return std::nullopt;
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// What fs.protected_symlinks enforces for open(): in /tmp, another user's link could point a
// save of ours at any file we may write. The kernel checks this only on its own lookups, so a
// link we follow ourselves needs the check here.
bool MayFollowLink(const std::string &link, const struct stat &linkStatus)
{
    struct stat folder { };
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool sharedSticky = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !sharedSticky || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

} // namespace

std::string FolderOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::optional<std::string> FollowSymbolicLinks(std::string path)
{
    for (int followed = 0; followed <= MaxLinksFollowed; ++followed) {
        struct stat status { };
        if (::lstat(path.c_str(), &status) != 0)
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        if (!S_ISLNK(status.st_mode))
            return path;
        if (!MayFollowLink(path, status))
            return std::nullopt;
        std::optional<std::string> target = ReadLink(path);
        if (!target)
            return std::nullopt;
        // A relative target counts from the folder that holds the link.
        path = target->front() == '/' ? *target : FolderOf(path) + "/" + *target;
    }
    return std::nullopt;
}
