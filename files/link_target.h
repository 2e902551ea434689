#pragma once

#include <optional>
#include <string>

// The name that path finally stands for once every symbolic link at its end is followed, the way
// open() follows them: "notes.txt" -> "designs/notes.txt" gives "designs/notes.txt", and a
// link to a name that does not exist yet gives that name. Nothing when a link cannot be read
// or the chain does not end (a loop).
std::optional<std::string> FollowSymbolicLinks(std::string path);

// The folder that holds path: "a/b.txt" -> "a", "b.txt" -> ".", "/b.txt" -> "/".
std::string FolderOf(const std::string &path);
