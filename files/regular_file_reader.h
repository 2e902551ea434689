#pragma once

#include <cstddef>
#include <string>

// The whole content of fileName, read in one go and closed again. Only a regular file of at
// most maxBytes is read: a FIFO would block, a device or a huge file would never end.
// Throws TFileError "Cannot open file <fileName>" for anything else and for a failed read.
std::string ReadRegularFile(const std::string &fileName, std::size_t maxBytes);
