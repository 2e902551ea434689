#pragma once

#include "files/file_descriptor.h"

#include <string>

#include <sys/types.h>

// A new, empty file in a given folder that will replace another file there. Where the file
// system allows it (O_TMPFILE) it has no name until just before it takes the other's place, so a
// crash leaves nothing behind; elsewhere it is a hidden ".ventora-XXXXXXXX.tmp". A named one is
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
    // Gives it this owner and group; false when this process may not (not root, or a group it is
    // not in).
    bool SetOwner(uid_t owner, gid_t group);
    // Puts its content on the disk; false when the disk reports a failure.
    bool Sync();
    // Puts it in target's place in one step and closes it; readers see the old file or this one.
    bool RenameOver(const std::string &target);

private:
    bool GiveName();

    std::string FFolder;
    std::string FPath; // empty while it has no name
    TFileDescriptor FFile;
    bool FRenamed = false;
};
