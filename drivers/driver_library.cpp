#include "drivers/driver_library.h"

#include "drivers/driver_file.h"
#include "drivers/ini_text.h"
#include "files/atomic_file_writer.h"
#include "files/link_target.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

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
        EqualIgnoringAsciiCase(
            name.substr(name.size() - DriverFileEnding.size()), DriverFileEnding);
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
    for (char c : base)
        safe += c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '_' : c;
    safe.erase(0, safe.find_first_not_of('.'));
    if (safe.size() > MaxFileBaseBytes) {
        // Cut before a whole character: UTF-8 continuation bytes are 10xxxxxx.
        std::size_t cut = MaxFileBaseBytes;
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80)
            --cut;
        safe.resize(cut);
    }
    return safe.empty() ? "Driver" : safe;
}

std::string StemOf(const std::string &path)
{
    std::string name = path.substr(path.rfind('/') + 1);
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
    const std::string content = ReadRegularFile(source, MaxDriverFileBytes);
    ParseDriverFile(content, source);
    ReplaceFileContent(target, content);
}

std::vector<TDriverImport> ImportDriverFiles(
    std::span<const std::string> sources, const std::string &folder)
{
    CreateDriverLibraryFolder(folder);
    std::vector<TDriverImport> imports;
    for (const std::string &source : sources) {
        TDriverImport &import = imports.emplace_back(TDriverImport { source, {}, {} });
        try {
            const std::string target = FreeDriverFileName(folder, StemOf(source));
            CopyDriverFile(source, target);
            import.Target = target;
        } catch (const TFileError &refused) {
            // Reported with the others: one file that is not taken stops none of the rest.
            import.Problem = refused.what();
        }
    }
    return imports;
}
