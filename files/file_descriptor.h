#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Repeats a system call that a signal interrupted before it could do anything.
template<typename TCall> auto RetryOnInterrupt(TCall &&call)
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// Owns one open file descriptor (or none, when the open failed) and closes it when it goes.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor) noexcept : FDescriptor(descriptor) { }
    TFileDescriptor(const TFileDescriptor &) = delete;
    TFileDescriptor &operator=(const TFileDescriptor &) = delete;
    ~TFileDescriptor();

    bool IsOpen() const noexcept { return FDescriptor >= 0; }
    int Get() const noexcept { return FDescriptor; }

    // Closes now; false when the kernel reports that something written did not make it.
    bool Close() noexcept;

    // Hands the descriptor to a new owner, keeping none.
    int Release() noexcept { return std::exchange(FDescriptor, -1); }

private:
    int FDescriptor;
};

// Everything up to the end of the file, or nothing when a read fails or more than maxBytes come.
std::optional<std::string> ReadAll(int descriptor, std::size_t maxBytes);

// Writes every byte, however many calls it takes; false when a write fails.
bool WriteAll(int descriptor, std::string_view bytes);
