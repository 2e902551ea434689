/*
 * Turns driver files of several kinds into library files and words the outcome. Sources that are
 * not driver files yet are first read into records and handed to ImportDriverRecords, while driver
 * files go to ImportDriverFiles; both write into the folder and answer with one TDriverImport a
 * driver. A TFileError that reaches this level becomes an import with an empty Target and a
 * Problem, the same form ImportReport reads for drivers refused further down.
 */
#include "drivers/driver_import.h"

#include "drivers/driver_csv.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "drivers/parameter_text.h"
#include "drivers/qspeakers_database.h"
#include "files/file_name_part.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr std::size_t MostTakenListed = 10;

TDriverImport Refused(const std::string &source, const std::string &problem)
{
    return { source, {}, problem, false };
}

void Append(std::vector<TDriverImport> &to, std::vector<TDriverImport> from)
{
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// The text is read before askName is called, so a file that does not read throws without troubling
// the user with a question.
std::vector<TDriverImport> ImportParameterText(const std::string &source, const std::string &folder,
    const TDuplicateQuestion &askDuplicate, const TDriverNameQuestion &askName)
{
    TDriverRecord record = ReadParameterText(source);
    const std::optional<TDriverName> name = askName(source);
    if (!name)
        return { Refused(FileNamePart(source), "no maker and model were given") };
    record.SetValue(DriverKey::Brand, TrimBlanks(name->Maker));
    record.SetValue(DriverKey::Model, TrimBlanks(name->Model));
    // Tested after trimming, so a maker and model of blanks alone are refused here. Without a name
    // the duplicate check would match nothing, and the file would be called "Driver".
    if (DriverName(record).empty())
        return { Refused(FileNamePart(source), "a driver needs a maker or a model") };
    const TImportedDriver driver { FileNamePart(source), std::move(record) };
    return ImportDriverRecords(std::span(&driver, 1), folder, askDuplicate);
}

} // namespace

std::vector<TDriverImport> ImportDriverSources(std::span<const std::string> sources,
    const std::string &folder, const TDuplicateQuestion &askDuplicate,
    const TDriverNameQuestion &askName)
{
    std::vector<TDriverImport> imports;
    // Sources are taken in turn, each import call listing the folder anew, so a driver written for
    // one source is found as a duplicate when a later one holds it too.
    for (const std::string &source : sources) {
        try {
            if (EndsWithIgnoringAsciiCase(source, ".csv")) {
                Append(imports, ImportDriverRecords(ReadDriverCsv(source), folder, askDuplicate));
            } else if (EndsWithIgnoringAsciiCase(source, ".txt")) {
                Append(imports, ImportParameterText(source, folder, askDuplicate, askName));
            } else {
                std::vector<TDriverImport> files =
                    ImportDriverFiles(std::span(&source, 1), folder, askDuplicate);
                // One source in gives exactly one import out, refused or not, so front() exists;
                // its Source is still the full path until this line.
                files.front().Source = FileNamePart(source);
                Append(imports, std::move(files));
            }
        } catch (const TFileError &refused) {
            imports.push_back(Refused(FileNamePart(source), refused.what()));
        }
    }
    return imports;
}

std::vector<TDriverImport> ImportQspeakersDrivers(
    const std::string &database, const std::string &folder, const TDuplicateQuestion &askDuplicate)
{
    try {
        TQspeakersDrivers read = ReadQspeakersDatabase(database);
        // Moves only the refused list; read.Drivers stays whole for the next line.
        std::vector<TDriverImport> imports = std::move(read.Refused);
        Append(imports, ImportDriverRecords(read.Drivers, folder, askDuplicate));
        return imports;
    } catch (const TFileError &refused) {
        return { Refused(FileNamePart(database), refused.what()) };
    }
}

std::string ImportReport(std::span<const TDriverImport> imports)
{
    const auto taken = static_cast<std::size_t>(std::ranges::count_if(
        imports, [](const TDriverImport &import) { return !import.Target.empty(); }));
    std::string report;
    const auto addLine = [&report](const std::string &line) {
        report += (report.empty() ? "" : "\n") + line;
    };
    if (imports.size() > 1)
        addLine("Taken: " + std::to_string(taken) + " of " + std::to_string(imports.size()) +
            " drivers.");
    for (const TDriverImport &import : imports) {
        if (import.Target.empty()) {
            addLine(import.Source + " is not taken: " + import.Problem);
            continue;
        }
        // With 11 taken of 12, the report is "Taken: 11 of 12 drivers." and the one refusal; with
        // 10 taken, all 12 are listed.
        if (taken > MostTakenListed)
            continue;
        const std::string target = FileNamePart(import.Target);
        // Names differ when the own one was not free: "a.wdr" may be taken as "a (2).wdr".
        if (import.Replaced)
            addLine(import.Source + " is taken in place of " + target);
        else
            addLine(
                import.Source + (target == import.Source ? " is taken" : " is taken as " + target));
    }
    return report;
}
