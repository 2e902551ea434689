#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "sheet/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    try {
        const TDriverRecord first = ParseDriverFile(input, "input.wdr");
        // What reads once reads again from what the program writes, with the same values and
        // the same bytes the next time round.
        const std::string written = ComposeDriverFile(first);
        const TDriverRecord second = ParseDriverFile(written, "written.wdr");
        if (ComposeDriverFile(second) != written)
            std::abort();
        for (std::string_view key : DriverNumberKeys)
            if (first.Value(key) != second.Value(key))
                std::abort();
    } catch (const TFileError &) {
        // A file that does not read is an answer, not a fault.
    }
    return 0;
}
