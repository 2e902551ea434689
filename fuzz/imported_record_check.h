#pragma once

#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_record.h"
#include "sheet/errors.h"

#include <cstdlib>
#include <string>

// What an import takes must read back as a driver file with the same values: the library
// writes it as one.
inline void CheckReadsBackAsDriverFile(const TDriverRecord &record)
{
    try {
        const TDriverRecord written = ParseDriverFile(ComposeDriverFile(record), "written.wdr");
        for (std::string_view key : DriverNumberKeys)
            if (written.Value(key) != record.Value(key))
                std::abort();
    } catch (const TFileError &) {
        std::abort();
    }
}
