#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Gives fileName exactly this content, keeping what an in-place write would keep. Normally a new
// file is written beside it, put on the disk and renamed over it, so readers see the old content
// or the new, and a failure leaves the old file as it was; the new file gets the old one's
// permission bits, owner and group (a new name gets 0666 less the umask). Where that would change
// the file in other ways, it is written in place instead (emptied, written, put on the disk), as
// trusted editors do: when its owner, group or permission bits cannot be given to a new file
// (another user's file we may write), when it has further hard links, or when we may write it but
// not its folder. A full disk then leaves it with what was written before the failure.
// A symbolic link stays and the file it names gets the content, unless it is a link the kernel
// refuses to follow for us (another user's, in a sticky world-writable folder such as /tmp).
// Throws TFileError, with the name exactly as passed:
// - "Cannot create file <fileName>" when the name is no regular file (a folder), the file may not
//   be written, the link may not be followed, or the new file cannot be made or put in place;
// - "Stream write error" when writing or flushing fails (a full disk); no new file is left behind.
void ReplaceFileContent(const std::string &fileName, std::string_view content);

// The same, for a format whose reader takes at most maxBytes: longer content is refused before
// anything is touched, so that nothing is saved that could not be opened again: TFileError
// "Cannot create file <fileName>: <size> bytes is more than the <maxBytes> that Open reads back".
void ReplaceFileContent(
    const std::string &fileName, std::string_view content, std::size_t maxBytes);
