#include "drivers/driver_record.h"

#include "drivers/driver_keys.h"
#include "drivers/ini_text.h"

#include "sheet/errors.h"
#include "sheet/number_format.h"
#include "sheet/number_parse.h"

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The sheet's grammar, but with at least one digit after an exponent mark: blanks, a sign,
// digits with at most one separator (a lone separator is 0), an exponent, blanks.
bool ReadsAsNumber(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const auto skip = [&](auto belongs) {
        const std::size_t from = i;
        while (i < text.size() && belongs(text[i]))
            ++i;
        return i - from;
    };
    const auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
    };
    const auto isBlank = [](char c) { return c == ' '; };

    skip(isBlank);
    skipSign();
    std::size_t mantissa = skip(IsDigit);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        mantissa += 1 + skip(IsDigit);
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        skipSign();
        if (skip(IsDigit) == 0)
            return false;
    }
    skip(isBlank);
    return i == text.size();
}

char SeparatorOf(std::string_view value)
{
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

double ParseDriverDecimal(std::string_view text, char decimalSeparator)
{
    if (!ReadsAsNumber(text, decimalSeparator))
        throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
    try {
        return ParseDecimalNumber(text, decimalSeparator);
    } catch (const TSheetError &) {
        // The text is a number, so what the sheet refuses is its size: an overflow, or an
        // exponent or mantissa beyond the extended range.
        throw TConvertError("'" + std::string(text) + "' is out of range");
    }
}

double ParseDriverNumber(std::string_view value)
{
    return ParseDriverDecimal(value, SeparatorOf(value));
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
    if (value.empty())
        return std::nullopt;
    return ParseDriverNumber(value);
}

void TDriverRecord::SetValue(std::string_view key, std::string_view value)
{
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    if (const std::optional<std::size_t> index = LineOf(key)) {
        std::string &line = FLines[*index];
        line = line.substr(0, line.find('=') + 1).append(value);
        return;
    }
    // After the last entry, so that blank lines closing the section stay where they were.
    std::size_t at = FSectionEnd;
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
