/*
 * Trims and compares text through views that copy nothing, so a returned view lasts only as long
 * as the characters it was cut from.
 */
#include "sheet/plain_text.h"

#include <algorithm>

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    // Empty or all-blank text has to leave here, since substr from npos would throw
    // std::out_of_range.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(left, right, [&](char a, char b) { return lower(a) == lower(b); });
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending)
{
    // The sizes are compared first because the subtraction would wrap for a text shorter than the
    // ending.
    return text.size() >= ending.size() &&
        EqualIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(Utf8ByteOrderMark))
        text.remove_prefix(Utf8ByteOrderMark.size());
    return text;
}
