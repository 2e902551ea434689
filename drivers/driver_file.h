#pragma once

#include "drivers/driver_record.h"
#include "sheet/errors.h"

#include <cstddef>
#include <string>
#include <string_view>

// Driver files of a few kilobytes are the rule; this leaves room for many more keys.
inline constexpr std::size_t MaxDriverFileBytes = std::size_t { 1 } << 20;
// Lists of many drivers from other programs (a CSV, a database): some ten thousand of them.
inline constexpr std::size_t MaxDriverListBytes = std::size_t { 16 } << 20;

// The error "<fileName>, line <index + 1>: <why>" of a text file's line, counted from 0.
TFileError FileLineError(const std::string &fileName, std::size_t index, const std::string &why);

// A driver file's text: lines ended by CR LF, LF or CR; a [Driver] section of key=value lines,
// keys in any order and case; blank lines and comments (";" or "#") anywhere; other sections
// kept but not read. Every value of a number key must read, with "." or "," as separator.
// Throws TFileError "<fileName>, line <n>: <why>" for the first line that does not read, and
// "<fileName>: no [Driver] section" when there is none.
TDriverRecord ParseDriverFile(std::string_view content, const std::string &fileName);

// ParseDriverFile's record with only the "[Driver]" line and the section's first line of each key
// Ventora reads: the same values and checks, the same errors, in room that does not grow with
// the lines it leaves out. Not for writing back, which would lose them.
TDriverRecord ParseDriverValues(std::string_view content, const std::string &fileName);

// The record's lines, each ended by CR LF.
std::string ComposeDriverFile(const TDriverRecord &record);

// Reads fileName with the design file's guarantees: only a regular file of a bounded size,
// never changed by reading. Throws TFileError as ReadRegularFile and ParseDriverFile do.
TDriverRecord ReadDriverFile(const std::string &fileName);

// ReadDriverFile with ParseDriverValues: for the library's list of many files.
TDriverRecord ReadDriverValues(const std::string &fileName);

// Writes the record atomically, as a design is written; a record longer than ReadDriverFile
// takes is refused before anything is written.
void WriteDriverFile(const TDriverRecord &record, const std::string &fileName);
