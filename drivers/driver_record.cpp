/*
 * Keeps a driver file as its raw lines and answers lookups and edits by scanning the section
 * between FSectionBegin and FSectionEnd, so there is no second copy of the values to keep in step.
 * Lookups and edits go through LineOf, which splits lines with DriverLineKey. The separator for
 * writing is picked once, in the constructor, from the section's number keys. Reading picks it
 * afresh for each value, so a section that mixes "1.5" and "1,5" still reads.
 */
#include "drivers/driver_record.h"

#include "drivers/driver_keys.h"

#include "sheet/number_format.h"
#include "sheet/number_parse.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <string>
#include <utility>

std::optional<std::string_view> DriverLineKey(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TrimBlanks(line.substr(0, equals));
}

namespace {

char SeparatorOf(std::string_view value)
{
    // "1,5" gives ','; "1.5", "15" and "1,234.5" give '.', and it is then up to the strict parser
    // whether the text reads.
    return value.find(',') != std::string_view::npos && value.find('.') == std::string_view::npos
        ? ','
        : '.';
}

// Names, notes and keys Ventora does not read may hold commas of their own: only numbers count.
char FileDecimalSeparator(std::span<const std::string> section)
{
    for (const std::string &line : section) {
        const std::optional<std::string_view> key = DriverLineKey(line);
        if (!key || !IsDriverNumberKey(*key))
            continue;
        // The find cannot fail here: DriverLineKey gave a key, so the line has a "=".
        const std::string_view value = std::string_view(line).substr(line.find('=') + 1);
        if (value.find_first_of(".,") != std::string_view::npos)
            return SeparatorOf(value);
    }
    return '.';
}

} // namespace

bool IsDriverNumberKey(std::string_view key)
{
    return std::ranges::any_of(DriverNumberKeys,
        [key](std::string_view known) { return EqualIgnoringAsciiCase(key, known); });
}

double ParseDriverNumber(std::string_view value)
{
    return ParseStrictDecimalNumber(value, SeparatorOf(value));
}

TDriverRecord::TDriverRecord()
    : FLines { "[Driver]" }, FSectionBegin(0), FSectionEnd(1), FDecimalSeparator('.')
{
}

TDriverRecord::TDriverRecord(
    std::vector<std::string> lines, std::size_t sectionBegin, std::size_t sectionEnd)
    : FLines(std::move(lines)), FSectionBegin(sectionBegin), FSectionEnd(sectionEnd),
      FDecimalSeparator(FileDecimalSeparator(
          std::span(FLines).subspan(sectionBegin + 1, sectionEnd - sectionBegin - 1)))
{
}

std::optional<std::size_t> TDriverRecord::LineOf(std::string_view key) const
{
    for (std::size_t index = FSectionBegin + 1; index < FSectionEnd; ++index) {
        const std::optional<std::string_view> lineKey = DriverLineKey(FLines[index]);
        if (lineKey && EqualIgnoringAsciiCase(*lineKey, key))
            return index;
    }
    return std::nullopt;
}

std::string TDriverRecord::Value(std::string_view key) const
{
    const std::optional<std::size_t> index = LineOf(key);
    if (!index)
        return {};
    const std::string_view line = FLines[*index];
    return std::string(TrimBlanks(line.substr(line.find('=') + 1)));
}

std::optional<double> TDriverRecord::Number(std::string_view key) const
{
    const std::string value = Value(key);
    // A key with nothing after its "=" counts as having no number, just like a missing key.
    if (value.empty())
        return std::nullopt;
    return ParseDriverNumber(value);
}

void TDriverRecord::SetValue(std::string_view key, std::string_view value)
{
    // The length 3 is given because a view made from the bare literal would end before its NUL.
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    if (const std::optional<std::size_t> index = LineOf(key)) {
        std::string &line = FLines[*index];
        // The key's spelling and the blanks before "=" stay, those after it go: "Fs = 30" set to
        // "28" becomes "Fs =28".
        line = line.substr(0, line.find('=') + 1).append(value);
        return;
    }
    // After the last entry, so that blank lines closing the section stay where they were.
    std::size_t at = FSectionEnd;
    // With "[Driver]", "Fs=30" and "" as the lines, begin 0 and end 3, at drops to 2: the new line
    // goes to index 2 and the blank one to 3. The end must then move to 4, or the section's last
    // line would drop out of LineOf's range.
    while (at > FSectionBegin + 1 && TrimBlanks(FLines[at - 1]).empty())
        --at;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(at),
        std::string(key).append("=").append(value));
    ++FSectionEnd;
}

void TDriverRecord::SetNumber(std::string_view key, double value)
{
    SetValue(key, FormatGeneralNumber(value, FDecimalSeparator));
}
