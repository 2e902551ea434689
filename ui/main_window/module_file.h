#pragma once

#include <compare>
#include <stdexcept>
#include <string>

#include <sys/types.h>

// Why a window's module cannot be loaded, in words that follow "Cannot open the response window
// from <path>: ".
class TModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Which file a descriptor is open on, whatever name it was opened by.
struct TFileIdentity {
    dev_t Device;
    ino_t Inode;

    auto operator<=>(const TFileIdentity &) const = default;
};

// A module file open for reading, and which file it is.
struct TModuleFile {
    int Descriptor;
    TFileIdentity Identity;
};

// The module at path, open for reading once CheckModuleFile found it fit. The open never blocks
// (a FIFO would wait for a writer for ever) and follows symbolic links, as the dynamic loader
// does. Throws TModuleError "the file does not exist", or CheckModuleFile's reason.
TModuleFile OpenModuleFile(const std::string &path);

// Throws TModuleError unless the file open on descriptor is a regular file holding a shared
// library that this program's processor, word size and byte order can run, long enough for its
// ELF header, its program headers and every segment they place: the dynamic loader maps the
// segments unchecked, and touching one beyond the end of a cut-short file kills the program.
// Gives which file it is.
TFileIdentity CheckModuleFile(int descriptor);
