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
        std::optional<std::string> target = ReadLink(path);
        if (!target)
            return std::nullopt;
        // A relative target counts from the folder that holds the link.
        path = target->front() == '/' ? *target : FolderOf(path) + "/" + *target;
    }
    return std::nullopt;
}
