#pragma once

#include "drivers/driver_library.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct TDriverName {
    std::string Maker;
    std::string Model;
};

// Asked for the maker and model of the driver in a parameter text file (its name given); nothing
// when the user leaves it out.
using TDriverNameQuestion = std::function<std::optional<TDriverName>(const std::string &fileName)>;

// Takes each source into folder as its ending says, in any case: ".csv" a CSV of drivers
// (driver_csv.h), all its rows or none; ".txt" a parameter text (parameter_text.h) under the
// maker and model askName gives; anything else a driver file (ImportDriverFiles). Duplicates are
// asked about as there. Each import's Source is the name of its file without the folder, or the
// CSV row's "<name>, line <n>"; a CSV that does not read is one import with its problem.
std::vector<TDriverImport> ImportDriverSources(std::span<const std::string> sources,
    const std::string &folder, const TDuplicateQuestion &askDuplicate,
    const TDriverNameQuestion &askName);

// Takes each speaker of the qspeakers database into folder (qspeakers_database.h), duplicates
// asked about as ImportDriverFiles does; the refused ones come first. A database that does not
// read is one import with its problem.
std::vector<TDriverImport> ImportQspeakersDrivers(
    const std::string &database, const std::string &folder, const TDuplicateQuestion &askDuplicate);

// What an import did, a line a driver in its order: "<source> is taken", "... is taken as
// <file>", "... is taken in place of <file>" (files without their folder) or "... is not taken:
// <problem>". For more than one, a first line "Taken: <n> of <count> drivers."; when more than
// ten are taken, the taken are not listed, the refused still are.
std::string ImportReport(std::span<const TDriverImport> imports);
