#pragma once

#include <string>

// The part of path after its last "/": the whole path when it has none.
std::string FileNamePart(const std::string &path);
