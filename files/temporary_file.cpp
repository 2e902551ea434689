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

int CreateUniqueFile(const std::string &folder, mode_t mode, std::string &path)
{
    std::seed_seq seed { static_cast<long long>(
                             std::chrono::steady_clock::now().time_since_epoch().count()),
        static_cast<long long>(::getpid()) };
    std::minstd_rand random(seed);
    std::uniform_int_distribution<std::size_t> letter(0, NameLetters.size() - 1);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        path = folder + "/.ventora-";
        for (int count = 0; count < 8; ++count)
            path += NameLetters[letter(random)];
        path += ".tmp";
        const int descriptor = RetryOnInterrupt([&] {
            return ::open(path.c_str(),
                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
        });
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

} // namespace

TTemporaryFile::TTemporaryFile(const std::string &folder, mode_t mode)
    : FFile(CreateUniqueFile(folder, mode, FPath)), FCreated(FFile.IsOpen())
{
}

TTemporaryFile::~TTemporaryFile()
{
    FFile.Close();
    // Only a file made here is removed: after a failed create the name may be someone else's.
    if (FCreated && !FRenamed)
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

bool TTemporaryFile::SyncAndClose()
{
    const bool synced = RetryOnInterrupt([&] { return ::fsync(FFile.Get()); }) == 0;
    return FFile.Close() && synced;
}

bool TTemporaryFile::RenameOver(const std::string &target)
{
    FRenamed = std::rename(FPath.c_str(), target.c_str()) == 0;
    return FRenamed;
}
