#include "files/regular_file_reader.h"

#include "files/file_descriptor.h"
#include "sheet/errors.h"

#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

int OpenRegularFile(const std::string &fileName, std::uintmax_t &size)
{
    struct stat status { };
    // Such names are refused before they are opened, a tape drive's rewind being one reason.
    if (::stat(fileName.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;

    // Without blocking: the name may have become a FIFO since; what counts is what was opened.
    TFileDescriptor file(RetryOnInterrupt(
        [&] { return ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }));
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0)
        return -1;
    size = static_cast<std::uintmax_t>(status.st_size);
    return file.Release();
}

std::string ReadRegularFile(const std::string &fileName, std::size_t maxBytes)
{
    const TFileError cannotOpen("Cannot open file " + fileName);
    std::uintmax_t size = 0;
    const TFileDescriptor file(OpenRegularFile(fileName, size));
    if (!file.IsOpen() || size > maxBytes)
        throw cannotOpen;

    // The limit holds while reading too, for a file that grows in the meantime.
    std::optional<std::string> content = ReadAll(file.Get(), maxBytes);
    if (!content)
        throw cannotOpen;
    return std::move(*content);
}
