/*
 * Writes each fuzz input to a file, loads it into one sheet, saves that and loads the result into
 * a second sheet. A wrong line count or a field text that differs between the two aborts the run.
 * Both files keep their names in one folder, so each input replaces the one before.
 */
#include "sheet/design_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace {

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
        // mkdtemp writes the chosen letters over the X's in place, so pattern holds the real name
        // only after this call.
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        FPath = pattern;
    }
    TFuzzFolder(const TFuzzFolder &) = delete;
    TFuzzFolder &operator=(const TFuzzFolder &) = delete;
    ~TFuzzFolder()
    {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }

    std::string PathOf(const char *name) const { return FPath + "/" + name; }

private:
    std::string FPath;
};

std::string ReadBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Made at the first input and removed at normal exit; after an abort the folder stays, with
    // the failing input in it.
    static const TFuzzFolder folder;
    const std::string input = folder.PathOf("input.txt");
    const std::string saved = folder.PathOf("saved.txt");
    {
        // The inner block closes the stream, so the bytes are in the file before LoadDesign opens
        // it.
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }

    TDesignSheet first;
    first.LoadDesign(input);
    first.SaveDesign(saved);
    // Whatever came in, what goes out is sixteen lines.
    const std::string bytes = ReadBytes(saved);
    if (std::ranges::count(bytes, '\n') != SheetFieldCount)
        std::abort();

    TDesignSheet second;
    second.LoadDesign(saved);
    for (const TFieldInfo &info : SheetFields())
        if (first.Text(info.Field) != second.Text(info.Field))
            std::abort();
    return 0;
}
