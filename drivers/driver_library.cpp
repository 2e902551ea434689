#include "drivers/driver_library.h"

#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "files/atomic_file_writer.h"
#include "files/file_name_part.h"
#include "files/link_target.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace {

constexpr std::string_view DriverFileEnding = ".wdr";
constexpr mode_t NewFolderPermissions = 0700;
// File names may have 255 bytes; this leaves room for " (99).wdr".
constexpr std::size_t MaxFileBaseBytes = 200;
constexpr int MaxFileNumber = 99;

bool IsDriverFileName(std::string_view name)
{
    return !name.starts_with('.') && name.size() > DriverFileEnding.size() &&
        EndsWithIgnoringAsciiCase(name, DriverFileEnding);
}

bool IsFolder(const std::string &path)
{
    struct stat status { };
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A dangling symbolic link counts too: writing there would make the file it names. Any error
// but "not found" means the folder cannot be searched, and no name in it is known to be free.
bool NameIsTaken(const std::string &path, const std::string &folder)
{
    struct stat status { };
    if (::lstat(path.c_str(), &status) == 0)
        return true;
    if (errno != ENOENT)
        throw TFileError("Cannot open folder " + folder);
    return false;
}

void MakeFolders(const std::string &folder)
{
    if (folder.empty() || folder == "/" || folder == "." || IsFolder(folder))
        return;
    MakeFolders(FolderOf(folder));
    if (::mkdir(folder.c_str(), NewFolderPermissions) != 0 && errno != EEXIST)
        throw TFileError("Cannot create folder " + folder);
}

std::string SafeFileBase(std::string_view base)
{
    std::string safe;
    // The cast matters where char is signed: bytes of UTF-8 characters would be negative, count as
    // below 0x20 and turn into "_".
    for (char c : base)
        safe += c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '_' : c;
    // For a name of dots alone the search gives npos, which erases everything and leads to
    // "Driver". "../x" has become ".._x" by now and ends as "_x".
    safe.erase(0, safe.find_first_not_of('.'));
    if (safe.size() > MaxFileBaseBytes) {
        // Cut before a whole character: UTF-8 continuation bytes are 10xxxxxx.
        std::size_t cut = MaxFileBaseBytes;
        // safe[cut] is the first byte to go. If a two-byte character sits at 199 and 200, byte 200
        // is a continuation, so cut moves to 199 and the character goes whole.
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80)
            --cut;
        safe.resize(cut);
    }
    return safe.empty() ? "Driver" : safe;
}

bool IsSameDriver(const TDriverRecord &left, const TDriverRecord &right)
{
    using namespace DriverKey;
    return !DriverName(left).empty() &&
        EqualIgnoringAsciiCase(left.Value(Brand), right.Value(Brand)) &&
        EqualIgnoringAsciiCase(left.Value(Model), right.Value(Model));
}

struct TReadableDriver {
    std::string Content;
    TDriverRecord Values;
};

// A file that reads as a driver file, as it is and as its values. Throws what ReadDriverFile does.
TReadableDriver ReadDriverToCopy(const std::string &source)
{
    std::string content = ReadRegularFile(source, MaxDriverFileBytes);
    TDriverRecord values = ParseDriverValues(content, source);
    return { std::move(content), std::move(values) };
}

std::string StemOf(const std::string &path)
{
    std::string name = FileNamePart(path);
    if (IsDriverFileName(name))
        name.resize(name.size() - DriverFileEnding.size());
    return name;
}

} // namespace

std::string DriverLibraryFolder(std::string_view xdgDataHome, std::string_view home)
{
    if (xdgDataHome.starts_with('/'))
        return std::string(xdgDataHome) + "/Ventora/drivers";
    if (home.empty())
        throw TFileError("Cannot find the driver library: HOME is not set");
    return std::string(home) + "/.local/share/Ventora/drivers";
}

void CreateDriverLibraryFolder(const std::string &folder)
{
    MakeFolders(folder);
    // mkdir's "exists" may be a file or a link loop; only a folder will do.
    if (!IsFolder(folder))
        throw TFileError("Cannot create folder " + folder);
}

std::vector<TDriverLibraryEntry> ReadDriverLibrary(const std::string &folder)
{
    std::vector<TDriverLibraryEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator listing(folder, error);
    if (error == std::errc::no_such_file_or_directory)
        return entries;
    for (; !error && listing != std::filesystem::directory_iterator(); listing.increment(error)) {
        const std::string name = listing->path().filename().string();
        if (IsDriverFileName(name))
            entries.push_back({ folder + "/" + name, std::nullopt, {} });
    }
    if (error)
        throw TFileError("Cannot open folder " + folder);
    std::ranges::sort(entries, {}, &TDriverLibraryEntry::FileName);

    for (TDriverLibraryEntry &entry : entries) {
        try {
            entry.Record = ReadDriverValues(entry.FileName);
        } catch (const TFileError &unreadable) {
            // Listed, not raised: one bad file must not hide the others.
            entry.Problem = unreadable.what();
        }
    }
    return entries;
}

std::string FreeDriverFileName(const std::string &folder, std::string_view base)
{
    const std::string stem = folder + "/" + SafeFileBase(base);
    std::string name = stem + std::string(DriverFileEnding);
    for (int number = 2; NameIsTaken(name, folder); ++number) {
        if (number > MaxFileNumber)
            throw TFileError("Cannot find a free name in folder " + folder + ": " + name +
                " and the names before it are taken");
        name = stem + " (" + std::to_string(number) + ")" + std::string(DriverFileEnding);
    }
    return name;
}

void CopyDriverFile(const std::string &source, const std::string &target)
{
    ReplaceFileContent(target, ReadDriverToCopy(source).Content);
}

namespace {

// A driver to take into the library: the file's bytes, its values and the name its file is made
// from.
struct TDriverToImport {
    std::string Content;
    TDriverRecord Values;
    std::string Stem;
    // Whether a library file of the same driver with these very bytes leaves it out unasked.
    bool SameBytesAreNoQuestion = false;
};

bool FileHolds(const std::string &fileName, const std::string &content)
{
    try {
        return ReadRegularFile(fileName, MaxDriverFileBytes) == content;
    } catch (const TFileError &) {
        return false;
    }
}

// Takes count drivers, the index-th as read(index) gives it (which throws TFileError for one
// that does not read), as ImportDriverFiles says.
std::vector<TDriverImport> ImportEach(std::span<const std::string> sources,
    const std::function<TDriverToImport(std::size_t index)> &read, const std::string &folder,
    const TDuplicateQuestion &askDuplicate)
{
    CreateDriverLibraryFolder(folder);
    // Read when the first source that reads needs it: a folder that cannot be listed is then
    // that source's problem, as a name that cannot be found would be.
    std::optional<std::vector<TDriverLibraryEntry>> library;
    std::vector<TDriverImport> imports;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        TDriverImport &import = imports.emplace_back();
        import.Source = sources[index];
        try {
            TDriverToImport driver = read(index);
            const TDriverRecord &values = driver.Values;
            if (!library)
                library = ReadDriverLibrary(folder);
            const auto same = std::ranges::find_if(*library, [&](const TDriverLibraryEntry &entry) {
                return entry.Record && IsSameDriver(values, *entry.Record);
            });
            TDuplicateDriver choice = TDuplicateDriver::KeepBoth;
            if (same != library->end() && driver.SameBytesAreNoQuestion &&
                FileHolds(same->FileName, driver.Content))
                choice = TDuplicateDriver::Cancel;
            else if (same != library->end())
                choice = askDuplicate(DriverName(values), same->FileName);
            if (choice == TDuplicateDriver::Cancel) {
                import.Problem = DriverName(values) + " is already in the library";
                continue;
            }
            import.Replaced = choice == TDuplicateDriver::Replace;
            const std::string target =
                import.Replaced ? same->FileName : FreeDriverFileName(folder, driver.Stem);
            ReplaceFileContent(target, driver.Content);
            import.Target = target;
            if (!import.Replaced)
                library->push_back({ target, std::move(driver.Values), {} });
        } catch (const TFileError &refused) {
            // Reported with the others: one that is not taken stops none of the rest.
            import.Problem = refused.what();
        }
    }
    return imports;
}

} // namespace

std::vector<TDriverImport> ImportDriverFiles(std::span<const std::string> sources,
    const std::string &folder, const TDuplicateQuestion &askDuplicate)
{
    const auto read = [&](std::size_t index) {
        TReadableDriver driver = ReadDriverToCopy(sources[index]);
        return TDriverToImport { std::move(driver.Content), std::move(driver.Values),
            StemOf(sources[index]) };
    };
    return ImportEach(sources, read, folder, askDuplicate);
}

std::vector<TDriverImport> ImportDriverRecords(std::span<const TImportedDriver> drivers,
    const std::string &folder, const TDuplicateQuestion &askDuplicate)
{
    std::vector<std::string> sources;
    for (const TImportedDriver &driver : drivers)
        sources.push_back(driver.Source);
    const auto read = [&](std::size_t index) {
        const TDriverRecord &record = drivers[index].Record;
        std::string content = ComposeDriverFile(record);
        // Held to what a driver file that is imported or typed is held to.
        TDriverRecord values = ParseDriverValues(content, sources[index]);
        // Taken again from the same list, it is left out unasked: a database of hundreds would
        // otherwise ask about each.
        return TDriverToImport { std::move(content), std::move(values), DriverName(record), true };
    };
    return ImportEach(sources, read, folder, askDuplicate);
}
