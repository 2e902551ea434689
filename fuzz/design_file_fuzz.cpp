/*
 * Loads any bytes as a design, saves it, and aborts unless the saved file has one newline per
 * sheet field and loads into a second sheet with the same field texts.
 */
#include "fuzz/fuzz_folder.h"
#include "sheet/design_sheet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TFuzzFolder folder;
    const std::string input = folder.PathOf("input.txt");
    const std::string saved = folder.PathOf("saved.txt");
    WriteBytes(input, std::string_view(reinterpret_cast<const char *>(data), size));

    TDesignSheet first;
    first.LoadDesign(input);
    first.SaveDesign(saved);
    // Whatever came in, what goes out is sixteen lines.
    const std::string bytes = ReadBytes(saved);
    if (std::ranges::count(bytes, '\n') != SheetFieldCount)
        std::abort();

    // A fresh sheet, so nothing the first one holds can hide a loss in the saved file.
    TDesignSheet second;
    second.LoadDesign(saved);
    for (const TFieldInfo &info : SheetFields())
        if (first.Text(info.Field) != second.Text(info.Field))
            std::abort();
    return 0;
}
