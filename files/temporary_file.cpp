#include "files/temporary_file.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_EXCL makes a taken name just another try; the random part only keeps tries few.
constexpr int NameAttempts = 100;
constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";

// An unnamed file is given its name through /proc (linkat with AT_EMPTY_PATH would need
// CAP_DAC_READ_SEARCH); without /proc it could never be named, so it is not made.
int CreateUnnamedFile(const std::string &folder, mode_t mode)
{
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    return RetryOnInterrupt(
        [&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
}

// Calls tryName with fresh hidden names in folder until one is not taken (EEXIST).
template<typename TTryName> bool WithUniqueName(const std::string &folder, TTryName &&tryName)
{
    std::seed_seq seed { static_cast<long long>(
                             std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<long long>(::getpid()) };
    std::minstd_rand random(seed);
    std::uniform_int_distribution<std::size_t> letter(0, NameLetters.size() - 1);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        std::string path = folder + "/.ventora-";
        for (int count = 0; count < 8; ++count)
            path += NameLetters[letter(random)];
        path += ".tmp";
        if (tryName(path))
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Unnamed where it can be; any failure falls back to a named file, since a file system without
// O_TMPFILE answers with one of several errors, and a real one (a folder we may not write) shows
// again there. path receives the name, or stays empty.
int CreateFile(const std::string &folder, mode_t mode, std::string &path)
{
    int descriptor = CreateUnnamedFile(folder, mode);
    if (descriptor >= 0)
        return descriptor;
    WithUniqueName(folder, [&](const std::string &name) {
        descriptor = RetryOnInterrupt([&] {
            return ::open(name.c_str(),
                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        });
        if (descriptor >= 0)
            path = name;
        return descriptor >= 0;
    });
    return descriptor;
}

} // namespace

TTemporaryFile::TTemporaryFile(const std::string &folder, mode_t mode)
    : FFolder(folder), FFile(CreateFile(folder, mode, FPath))
{
}

TTemporaryFile::~TTemporaryFile()
{
    FFile.Close();
    // Only a name given here is removed: after a failed create the name may be someone else's.
    if (!FPath.empty() && !FRenamed)
        ::unlink(FPath.c_str());
}

bool TTemporaryFile::SetPermissions(mode_t mode)
{
    struct stat status { };
    if (::fstat(FFile.Get(), &status) != 0)
        return false;
    // Some file systems (FAT) refuse any change of bits, even one that is no change.
    return (status.st_mode & 07777) == mode || ::fchmod(FFile.Get(), mode) == 0;
}

bool TTemporaryFile::SetOwner(uid_t owner, gid_t group)
{
    struct stat status { };
    if (::fstat(FFile.Get(), &status) != 0)
        return false;
    return (status.st_uid == owner && status.st_gid == group) ||
        ::fchown(FFile.Get(), owner, group) == 0;
}

bool TTemporaryFile::Sync()
{
    return RetryOnInterrupt([&] { return ::fsync(FFile.Get()); }) == 0;
}

bool TTemporaryFile::GiveName()
{
    if (!FPath.empty())
        return true;
    const std::string self = "/proc/self/fd/" + std::to_string(FFile.Get());
    return WithUniqueName(FFolder, [&](const std::string &path) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
        FPath = path;
        return true;
    });
}

bool TTemporaryFile::RenameOver(const std::string &target)
{
    // Where nothing has the target's name yet the unnamed file takes it directly: no moment
    // exists at which a hidden name could be left over.
    if (FPath.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(FFile.Get());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            FRenamed = true;
            return FFile.Close();
        }
        if (errno != EEXIST)
            return false;
    }
    if (!GiveName())
        return false;
    FRenamed = std::rename(FPath.c_str(), target.c_str()) == 0;
    // The content is on the disk already (Sync); close reports nothing more that could matter.
    FFile.Close();
    return FRenamed;
}
