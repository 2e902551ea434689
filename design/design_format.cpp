/*
 * Turns a design into the key=value lines of its file and finds values in such lines again. For
 * reading, the text goes through SplitDesignLines first; the other two functions then work on its
 * lines. Those lines and the value FindDesignValue returns are views into the caller's text, which
 * must outlive them, while UnknownDesignLines returns copies.
 */
#include "design/design_format.h"

#include "design/design_extra_keys.h"
#include "design/design_extras.h"
#include "sheet/design_sheet.h"
#include "sheet/plain_text.h"

#include <algorithm>

namespace {

constexpr std::string_view LineEnd = "\r\n";
// The length is given because a view built from the literal alone would end before the NUL.
constexpr std::string_view Unwritable { "\r\n\0", 3 };

std::string_view WritablePart(std::string_view text)
{
    // Without such a byte the search gives npos, and substr then takes the whole text.
    return text.substr(0, text.find_first_of(Unwritable));
}

void AppendLine(std::string &file, std::string_view key, std::string_view value)
{
    file.append(key);
    file += '=';
    file.append(value);
    file.append(LineEnd);
}

} // namespace

std::string ComposeDesignFile(const TDesignSheet &sheet)
{
    std::string file;
    for (const TFieldInfo &info : SheetFields())
        AppendLine(file, info.Caption, WritablePart(sheet.Text(info.Field)));
    return file;
}

std::string ComposeDesignExtras(const TDesignExtras &extras)
{
    std::string lines;
    for (std::string_view key : DesignExtraKeys()) {
        // Held in a named string because value is a view into it.
        const std::string text = extras.Text(key);
        // Tested after the cut: a text that begins with a line end is not empty, yet writes no
        // line.
        if (const std::string_view value = WritablePart(text); !value.empty())
            AppendLine(lines, key, value);
    }
    for (const std::string &line : extras.UnknownLines())
        lines.append(WritablePart(line)).append(LineEnd);
    return lines;
}

std::vector<std::string_view> SplitDesignLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // The last line may have no end: npos is brought down to the text's size.
        const std::size_t end = std::min(text.find_first_of(LineEnd), text.size());
        lines.push_back(text.substr(0, end));
        std::size_t next = end;
        // At most one CR and then one LF are taken, so CR LF is one end, while LF CR is two with
        // an empty line between.
        if (next < text.size() && text[next] == '\r')
            ++next;
        if (next < text.size() && text[next] == '\n')
            ++next;
        text.remove_prefix(next);
    }
    return lines;
}

std::vector<std::string> UnknownDesignLines(
    std::span<const std::string_view> lines, std::span<const std::string_view> knownKeys)
{
    std::vector<std::string> unknown;
    for (std::string_view line : lines) {
        const std::size_t equals = line.find('=');
        const bool known = equals != std::string_view::npos &&
            std::ranges::any_of(knownKeys, [&](std::string_view key) {
                return EqualIgnoringAsciiCase(line.substr(0, equals), key);
            });
        if (!known)
            unknown.emplace_back(line);
    }
    return unknown;
}

std::string_view FindDesignValue(std::span<const std::string_view> lines, std::string_view key)
{
    for (std::string_view line : lines) {
        const std::size_t equals = line.find('=');
        // Only the first "=" divides the line: "a=b=c" has the key "a" and the value "b=c".
        if (equals != std::string_view::npos && EqualIgnoringAsciiCase(line.substr(0, equals), key))
            return line.substr(equals + 1);
    }
    return {};
}
