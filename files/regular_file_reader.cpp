#include "files/regular_file_reader.h"

#include "files/file_descriptor.h"
#include "sheet/errors.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool IsSmallRegularFile(const struct stat &status, std::size_t maxBytes)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0 &&
        static_cast<std::uintmax_t>(status.st_size) <= maxBytes;
}

} // namespace

std::string ReadRegularFile(const std::string &fileName, std::size_t maxBytes)
{
    const TFileError cannotOpen("Cannot open file " + fileName);
    struct stat status { };
    // Merely opening a device can act on it (a tape rewinds), so such names are refused first.
    if (::stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        throw cannotOpen;

    // Without blocking: the name may have become a FIFO since; what counts is what was opened.
    TFileDescriptor file(RetryOnInterrupt(
        [&] { return ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }));
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 ||
        !IsSmallRegularFile(status, maxBytes))
        throw cannotOpen;

    // The limit holds while reading too, for a file that grows in the meantime.
    std::optional<std::string> content = ReadAll(file.Get(), maxBytes);
    if (!content)
        throw cannotOpen;
    return std::move(*content);
}
