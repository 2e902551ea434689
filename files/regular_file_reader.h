#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A descriptor open for reading on fileName when that names a regular file, else -1. It never
// blocks and never opens anything else: a FIFO would block, and merely opening a device can act
// on it. size receives the file's length as opened.
int OpenRegularFile(const std::string &fileName, std::uintmax_t &size);

// The whole content of fileName, read in one go and closed again. Only a regular file of at
// most maxBytes is read: a device or a huge file would never end.
// Throws TFileError "Cannot open file <fileName>" for anything else and for a failed read.
std::string ReadRegularFile(const std::string &fileName, std::size_t maxBytes);
