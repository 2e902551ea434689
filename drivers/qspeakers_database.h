#pragma once

#include "drivers/driver_library.h"
#include "drivers/imported_driver.h"

#include <string>
#include <string_view>
#include <vector>

// Where Debian's qspeakers package installs its driver database.
inline constexpr std::string_view QspeakersDatabaseFile = "/usr/share/qspeakers/qspeakers_db.xml";

struct TQspeakersDrivers {
    std::vector<TImportedDriver> Drivers;
    std::vector<TDriverImport> Refused; // Source and Problem of each speaker that does not read
};

// The qspeakers driver database: <speaker> elements under its <speakers> root, one a driver,
// its values in attributes: vendor, model, fs (Hz), qts, qes, qms, vas (l), sd (m²), re (Ω),
// le (mH), bl (T·m), mms (g), cms (mm/N), xmax (mm, one-way), pe (W) and dia (m, the nominal
// diameter, which becomes the frame's). A value may name its unit after a blank, "2.25 mm/N";
// 0 means not known and is left out; other attributes are passed over. A speaker whose value
// does not read, or that has neither vendor nor model, is refused and the others are taken;
// each is named "<vendor> <model>, line <n>". The records' comment says where the data came
// from and under which licence.
// Throws TFileError "<fileName>, line <n>: <why>" for XML that does not read, and
// "<fileName>: no <speakers> driver database" for a document of another root.
TQspeakersDrivers ParseQspeakersDatabase(std::string_view content, const std::string &fileName);

// ParseQspeakersDatabase of the regular file fileName, of at most MaxDriverListBytes; reading
// never changes it. Throws TFileError as ReadRegularFile and ParseQspeakersDatabase do.
TQspeakersDrivers ReadQspeakersDatabase(const std::string &fileName);
