#pragma once

#include "drivers/driver_record.h"

#include <string>

// A driver read from another program's file, to be written into the library as a driver file.
struct TImportedDriver {
    // Where it came from, as the import's report names it: "drivers.csv, line 3".
    std::string Source;
    TDriverRecord Record;
};

// A record of an empty [Driver] section after the comment "; <comment>", which says where its
// values came from; CR, LF and other control bytes of comment become "_", so that it stays one
// line.
TDriverRecord RecordWithComment(const std::string &comment);
