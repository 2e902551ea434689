/*
 * Feeds any bytes to the database parser and aborts if the record of a driver it accepts does not
 * survive being written and read as a driver file.
 */
#include "drivers/qspeakers_database.h"
#include "fuzz/imported_record_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    try {
        const TQspeakersDrivers read = ParseQspeakersDatabase(input, "input.xml");
        for (const TImportedDriver &driver : read.Drivers)
            CheckReadsBackAsDriverFile(driver.Record);
        // Each refusal has to say what the problem was and leave its target empty.
        for (const TDriverImport &refused : read.Refused)
            if (refused.Problem.empty() || !refused.Target.empty())
                std::abort();
    } catch (const TFileError &) {
        // A document that does not read is an answer, not a fault.
    }
    return 0;
}
