#pragma once

#include <optional>
#include <string>

// The name that path finally stands for once every symbolic link at its end is followed, the way
// open() follows them: "notes.txt" -> "designs/notes.txt" gives "designs/notes.txt", and a
// link to a name that does not exist yet gives that name. Nothing when a link cannot be read,
// the chain does not end (a loop), or the kernel's guard against planted links would refuse to
// follow one: a link in a sticky, world-writable folder (/tmp) whose owner is neither this
// process's effective user nor the folder's owner.
std::optional<std::string> FollowSymbolicLinks(std::string path);

// The folder that holds path: "a/b.txt" -> "a", "b.txt" -> ".", "/b.txt" -> "/".
std::string FolderOf(const std::string &path);
