/*
 * Gives a fuzz target a temporary folder of its own and whole-file reads and writes of raw bytes;
 * the folder lasts as long as its TFuzzFolder, so a static one lets every run reuse the same
 * paths.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include <stdlib.h>

// One folder for the whole run; tmpfs where there is one, because every save syncs to disk.
class TFuzzFolder {
public:
    TFuzzFolder()
    {
        const std::filesystem::path shared = "/dev/shm";
        std::string pattern =
            (std::filesystem::is_directory(shared) ? shared
                                                   : std::filesystem::temp_directory_path())
                .string() +
            "/ventora-fuzz-XXXXXX";
        // mkdtemp replaces the six X's in place, so pattern holds the real path only after this
        // call.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        FPath = pattern;
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TFuzzFolder(const TFuzzFolder &) = delete;
    TFuzzFolder &operator=(const TFuzzFolder &) = delete;
    ~TFuzzFolder()
    {
        // Takes the error, so a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }

    std::string PathOf(const char *name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

inline void WriteBytes(const std::string &path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}
