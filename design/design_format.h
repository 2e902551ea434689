#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class TDesignExtras;
class TDesignSheet;

// The design file's bytes: sixteen caption=text lines in sheet order, each ended by CR LF.
// Nothing is quoted or escaped, so a text is cut at its first CR, LF or NUL: none of those can
// be read back, and the rest would turn into lines of their own ("Name=a" CR LF "Fs (Hz)=9").
std::string ComposeDesignFile(const TDesignSheet &sheet);

// The lines that follow the sixteen: key=text for each extra value that is set, in the order of
// DesignExtraKeys, cut and ended as the sixteen are. A text that is empty once cut writes no line,
// so a design without extras stays the sixteen lines it always was. Then the unknown lines, in
// their order, each cut and ended so.
std::string ComposeDesignExtras(const TDesignExtras &extras);

// The lines of a design file: a line ends at CR, LF or CR LF, the last one needs no end, and
// a NUL ends the whole text. "a\r\r\nb\0c" gives "a", "", "b".
std::vector<std::string_view> SplitDesignLines(std::string_view text);

// The lines whose key, the text before the first "=" compared as FindDesignValue compares it, is
// none of knownKeys, in their order; a line without "=" (a comment, a blank line) is one of them.
std::vector<std::string> UnknownDesignLines(
    std::span<const std::string_view> lines, std::span<const std::string_view> knownKeys);

// What follows the first "=" of the first line whose text before that "=" is key, ASCII letters
// compared without regard to case, nothing trimmed; empty when no line has the key.
std::string_view FindDesignValue(std::span<const std::string_view> lines, std::string_view key);
