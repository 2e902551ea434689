#pragma once

#include "drivers/driver_record.h"
#include "drivers/duplicate_driver.h"
#include "drivers/imported_driver.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The folder of the user's driver files: $XDG_DATA_HOME/Ventora/drivers, or
// $HOME/.local/share/Ventora/drivers when XDG_DATA_HOME is unset, empty or relative (the XDG
// rules say to ignore a relative one). The values come as the program's edge read them from
// the environment, "" for unset. Throws TFileError "Cannot find the driver library: HOME is not
// set" when neither gives a folder.
std::string DriverLibraryFolder(std::string_view xdgDataHome, std::string_view home);

// Makes folder and whatever folders above it are missing, each new one for the user alone
// (0700), as the XDG rules ask. Throws TFileError "Cannot create folder <folder>", also when
// something other than a folder (a file, a link loop) has that name.
void CreateDriverLibraryFolder(const std::string &folder);

struct TDriverLibraryEntry {
    std::string FileName; // folder/name.wdr
    // The values Ventora reads (ReadDriverValues), nothing when the file does not read; Edit
    // reads the whole file again.
    std::optional<TDriverRecord> Record;
    std::string Problem; // then why, as the reader said it
};

// Every "*.wdr" file of folder (the ending in any case, hidden files left out), ordered by name.
// A file that does not read is an entry with its problem; a missing folder is an empty library.
// Throws TFileError "Cannot open folder <folder>" when the folder cannot be listed.
std::vector<TDriverLibraryEntry> ReadDriverLibrary(const std::string &folder);

// A name in folder that nothing has yet, made from base: "<base>.wdr", then "<base> (2).wdr"
// and so on. "/" and control bytes become "_" and leading dots go, so that the file is neither
// elsewhere nor hidden; an empty base is "Driver"; a long one is cut to 200 bytes, before a
// whole UTF-8 character. Throws TFileError "Cannot open folder <folder>" when the folder cannot
// be searched, and "Cannot find a free name in folder <folder>: <folder>/<base> (99).wdr and the
// names before it are taken" when those are.
std::string FreeDriverFileName(const std::string &folder, std::string_view base);

// Copies a driver file that reads to target, byte for byte and atomically. Throws TFileError as
// ReadDriverFile and ReplaceFileContent do.
void CopyDriverFile(const std::string &source, const std::string &target);

struct TDriverImport {
    std::string Source;
    std::string Target; // the library file it became; "" when it was not taken
    std::string Problem; // then why
    bool Replaced = false; // Target was the library's file of the same driver, now written over
};

// Asked with the imported driver's DriverName and the library's file of the same maker and model.
using TDuplicateQuestion =
    std::function<TDuplicateDriver(const std::string &driverName, const std::string &libraryFile)>;

// Copies each source that reads into folder under a free name made from its own. A source whose
// maker and model a library driver has too (ASCII letters in any case; both empty match nothing),
// one imported before it included, is put to askDuplicate first: Replace copies it over that
// file, KeepBoth takes it as any other, Cancel leaves it with the problem "<name> is already in
// the library".
std::vector<TDriverImport> ImportDriverFiles(std::span<const std::string> sources,
    const std::string &folder, const TDuplicateQuestion &askDuplicate);

// ImportDriverFiles for drivers read from other programs' files: each record that reads back as
// a driver file is written into folder under a free name made from its maker and model, with
// the same questions about a driver the library has, but for one whose library file holds the
// very bytes it would be written as: that is left out unasked, "<name> is already in the
// library". Source is the driver's own.
std::vector<TDriverImport> ImportDriverRecords(std::span<const TImportedDriver> drivers,
    const std::string &folder, const TDuplicateQuestion &askDuplicate);
