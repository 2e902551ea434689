#pragma once

#include <string>
#include <string_view>

// Gives fileName exactly this content in one step: a new file is written beside it, put on
// the disk and renamed over it, so readers see the old content or the new, and a failure
// leaves the old file as it was. A file that existed keeps its permission bits; a new one gets
// 0666 less the umask. A symbolic link stays and the file it names is replaced.
// Throws TFileError, with the name exactly as passed:
// - "Cannot create file <fileName>" when the name is no regular file (a folder), the file may not
//   be written, or the new file cannot be made or put in place;
// - "Stream write error" when writing or flushing fails (a full disk); nothing is left behind.
void ReplaceFileContent(const std::string &fileName, std::string_view content);
