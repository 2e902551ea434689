#pragma once

#include "files/file_descriptor.h"

#include <string>

#include <sys/types.h>

// A new, empty, hidden file in a given folder that will replace another file there. It is
// removed again when it goes, unless it was renamed over its target first.
class TTemporaryFile {
public:
    // Created with the permission bits mode, less the umask, as any new file would be.
    // IsOpen() tells whether that worked.
    TTemporaryFile(const std::string &folder, mode_t mode);
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;
    ~TTemporaryFile();

    bool IsOpen() const noexcept { return FFile.IsOpen(); }
    int Descriptor() const noexcept { return FFile.Get(); }

    // Gives it exactly these permission bits, whatever the umask took away.
    bool SetPermissions(mode_t mode);
    // Puts its content on the disk and closes it; false when the disk reports a failure.
    bool SyncAndClose();
    // Puts it in target's place in one step; readers see the old file or this one.
    bool RenameOver(const std::string &target);

private:
    std::string FPath;
    TFileDescriptor FFile;
    bool FCreated;
    bool FRenamed = false;
};
