#pragma once

#include <string>
#include <string_view>

// The name Save As proposes while no file name is known yet: the speaker's name plus ending
// (ending alone for an empty name); every export that proposes a name from the design does the
// same with its own ending. Name comes from the user or from an opened file, so a "/"
// in it would aim the save dialog at another folder, and a control character (a byte below 0x20
// or 0x7F, or U+0080 to U+009F in UTF-8) has no place in a file name: each becomes one "_".
// Every other byte stays as typed.
std::string FileNameProposal(const std::string &speakerName, std::string_view ending = ".txt");
