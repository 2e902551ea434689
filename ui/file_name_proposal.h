#pragma once

#include <string>

// The name Save As proposes while no file name is known yet: the speaker's name plus ".txt"
// (".txt" alone for an empty name). Name comes from the user or from an opened file, so a "/"
// in it would aim the save dialog at another folder, and a control byte (below 0x20, or 0x7F)
// has no place in a file name: each becomes "_". Every other byte stays as typed.
std::string FileNameProposal(const std::string &speakerName);
