#include "drivers/driver_csv.h"
#include "fuzz/imported_record_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    try {
        for (const TImportedDriver &driver : ParseDriverCsv(input, "input.csv"))
            CheckReadsBackAsDriverFile(driver.Record);
    } catch (const TFileError &) {
        // A file that does not read is an answer, not a fault.
    }
    return 0;
}
