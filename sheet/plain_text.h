#pragma once

#include <string_view>

// The blanks that part words in a line of plain text: spaces and tabs.
inline constexpr std::string_view Blanks = " \t";
inline bool IsBlank(char c)
{
    return Blanks.find(c) != std::string_view::npos;
}

// The text without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

// ASCII letters compared without regard to case, every other byte as it is: by hand rather
// than tolower, so that the C locale does not decide which bytes pair.
bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right);

// Whether text ends with ending, compared as EqualIgnoringAsciiCase compares: "A.CSV" ends with
// ".csv".
bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending);

// The text without the UTF-8 byte order mark that Windows editors may begin a file with.
std::string_view WithoutByteOrderMark(std::string_view text);
