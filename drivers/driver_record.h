#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One driver file: every line as it was read, so that keys Ventora does not know, comments and
// other sections come back in their places when the file is written again. Values are looked
// up in the [Driver] section alone.
class TDriverRecord {
public:
    // A file of an empty [Driver] section.
    TDriverRecord();
    // lines without their ends; sectionBegin is the "[Driver]" line, sectionEnd the line after
    // the section's last.
    TDriverRecord(std::vector<std::string> lines, std::size_t sectionBegin, std::size_t sectionEnd);

    // The value after the first "=" of the section's first line whose key, blanks trimmed, is
    // key with ASCII letters compared without regard to case; blanks trimmed; "" when none.
    std::string Value(std::string_view key) const;
    // The value read as a decimal number with "." or "," as its separator; nothing when empty.
    // Throws TConvertError when it does not read.
    std::optional<double> Number(std::string_view key) const;
    // Replaces the value of key's line, or adds "key=value" after the section's last entry.
    // The value is cut at its first CR, LF or NUL, which could not be read back as part of it.
    void SetValue(std::string_view key, std::string_view value);
    // SetValue with the value in the file's own notation: DecimalSeparator() and 15 significant
    // digits.
    void SetNumber(std::string_view key, double value);
    // The separator of the section's first number value that has one, "." or ","; "." when none
    // has, as in a new record. Set as the lines are read, so that written numbers keep it.
    char DecimalSeparator() const { return FDecimalSeparator; }

    std::span<const std::string> Lines() const { return FLines; }
    // The index in Lines() of the line Value reads key from.
    std::optional<std::size_t> LineOf(std::string_view key) const;

private:
    std::vector<std::string> FLines;
    std::size_t FSectionBegin;
    std::size_t FSectionEnd;
    char FDecimalSeparator;
};

// The part of a "key=value" line before its "=", blanks trimmed; nothing for any other line.
std::optional<std::string_view> DriverLineKey(std::string_view line);

// Whether key, in any case, is one of DriverNumberKeys.
bool IsDriverNumberKey(std::string_view key);

// A value as a number: with "," as the separator when it has a comma and no full stop.
// Throws TConvertError as ParseStrictDecimalNumber does.
double ParseDriverNumber(std::string_view value);
