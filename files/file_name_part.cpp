/*
 * Strips the folders from a path.
 */
#include "files/file_name_part.h"

std::string FileNamePart(const std::string &path)
{
    // Without a slash, npos + 1 wraps to 0.
    return path.substr(path.rfind('/') + 1);
}
