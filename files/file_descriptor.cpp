#include "files/file_descriptor.h"

#include <array>

#include <unistd.h>

TFileDescriptor::~TFileDescriptor()
{
    Close();
}

bool TFileDescriptor::Close() noexcept
{
    if (FDescriptor < 0)
        return true;
    // Linux frees the descriptor even when close is interrupted, so it is never repeated.
    const int result = ::close(FDescriptor);
    FDescriptor = -1;
    return result == 0 || errno == EINTR;
}

std::optional<std::string> ReadAll(int descriptor, std::size_t maxBytes)
{
    std::string content;
    std::array<char, 4096> chunk;
    for (;;) {
        const ssize_t count =
            RetryOnInterrupt([&] { return ::read(descriptor, chunk.data(), chunk.size()); });
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return content;
        const auto received = static_cast<std::size_t>(count);
        if (received > maxBytes - content.size())
            return std::nullopt;
        content.append(chunk.data(), received);
    }
}

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count =
            RetryOnInterrupt([&] { return ::write(descriptor, bytes.data(), bytes.size()); });
        // A write of zero bytes would repeat for ever; the disk is as good as full.
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}
