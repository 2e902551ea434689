#include "drivers/driver_file.h"

#include "design/design_format.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "files/atomic_file_writer.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace {

bool IsCommentOrBlank(std::string_view line)
{
    const std::string_view text = TrimBlanks(line);
    return text.empty() || text.front() == ';' || text.front() == '#';
}

bool IsSectionHeader(std::string_view line)
{
    return TrimBlanks(line).starts_with('[');
}

bool IsDriverSectionHeader(std::string_view line)
{
    return EqualIgnoringAsciiCase(TrimBlanks(line), "[Driver]");
}

bool IsReadKey(std::string_view key)
{
    return EqualIgnoringAsciiCase(key, DriverKey::Brand) ||
        EqualIgnoringAsciiCase(key, DriverKey::Model) || IsDriverNumberKey(key);
}

// The [Driver] header and the first line of each key Ventora reads, with their lines in the file:
// all that Value and Number can see, whatever else the file holds.
TDriverRecord ReadKeyLines(std::span<const std::string_view> lines, std::size_t sectionBegin,
    std::size_t sectionEnd, std::vector<std::size_t> &fileLines)
{
    std::vector<std::string> kept { std::string(lines[sectionBegin]) };
    fileLines = { sectionBegin };
    for (std::size_t index = sectionBegin + 1; index < sectionEnd; ++index) {
        const std::optional<std::string_view> key = DriverLineKey(lines[index]);
        const auto sameKey = [&key](const std::string &line) {
            return EqualIgnoringAsciiCase(*DriverLineKey(line), *key);
        };
        if (key && IsReadKey(*key) && std::none_of(kept.begin() + 1, kept.end(), sameKey)) {
            kept.emplace_back(lines[index]);
            fileLines.push_back(index);
        }
    }
    const std::size_t keptCount = kept.size();
    return TDriverRecord(std::move(kept), 0, keptCount);
}

TDriverRecord ParseDriverText(
    std::string_view content, const std::string &fileName, bool readKeysOnly)
{
    // The design file's splitter stops at a NUL; here one means the file is no text at all.
    if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
        // The NUL's line is the last of the text up to it and one byte more.
        const std::string upToNul = std::string(content.substr(0, nul)) + '-';
        throw FileLineError(fileName, SplitDesignLines(upToNul).size() - 1,
            "holds a NUL byte, so the file is no text");
    }
    const std::vector<std::string_view> lines = SplitDesignLines(content);

    std::optional<std::size_t> sectionBegin;
    std::size_t sectionEnd = lines.size();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        // Windows editors may begin a file with a UTF-8 byte order mark; it stays in the file.
        if (index == 0)
            line = WithoutByteOrderMark(line);
        if (IsCommentOrBlank(line))
            continue;
        if (IsSectionHeader(line)) {
            if (sectionBegin && sectionEnd == lines.size())
                sectionEnd = index;
            else if (!sectionBegin && IsDriverSectionHeader(line))
                sectionBegin = index;
            continue;
        }
        const bool inDriverSection = sectionBegin && sectionEnd == lines.size();
        if (inDriverSection && !DriverLineKey(line))
            throw FileLineError(
                fileName, index, "'" + std::string(line) + "' is no key=value line");
    }
    if (!sectionBegin)
        throw TFileError(fileName + ": no [Driver] section");

    std::vector<std::size_t> fileLines;
    TDriverRecord record = readKeysOnly
        ? ReadKeyLines(lines, *sectionBegin, sectionEnd, fileLines)
        : TDriverRecord({ lines.begin(), lines.end() }, *sectionBegin, sectionEnd);
    const auto fileLine = [&](std::size_t index) {
        return readKeysOnly ? fileLines[index] : index;
    };
    for (std::string_view key : DriverNumberKeys) {
        try {
            // Named here rather than shown as INF, or failing in the sheet, once in its unit.
            if (const std::optional<double> value = record.Number(key);
                value && !FitsShownUnit(key, *value))
                throw TConvertError("'" + record.Value(key) + "' is out of range");
        } catch (const TSheetError &error) {
            // The conversion's own words, placed in the file.
            throw FileLineError(
                fileName, fileLine(*record.LineOf(key)), std::string(key) + ": " + error.what());
        }
    }
    return record;
}

} // namespace

TFileError FileLineError(const std::string &fileName, std::size_t index, const std::string &why)
{
    return TFileError(fileName + ", line " + std::to_string(index + 1) + ": " + why);
}

TDriverRecord ParseDriverFile(std::string_view content, const std::string &fileName)
{
    return ParseDriverText(content, fileName, false);
}

TDriverRecord ParseDriverValues(std::string_view content, const std::string &fileName)
{
    return ParseDriverText(content, fileName, true);
}

std::string ComposeDriverFile(const TDriverRecord &record)
{
    std::string file;
    // Line ends were dropped at parsing, so a file read with LF or without a final line end comes
    // out with CR LF throughout.
    for (const std::string &line : record.Lines())
        file.append(line).append("\r\n");
    return file;
}

TDriverRecord ReadDriverFile(const std::string &fileName)
{
    return ParseDriverFile(ReadRegularFile(fileName, MaxDriverFileBytes), fileName);
}

TDriverRecord ReadDriverValues(const std::string &fileName)
{
    return ParseDriverValues(ReadRegularFile(fileName, MaxDriverFileBytes), fileName);
}

void WriteDriverFile(const TDriverRecord &record, const std::string &fileName)
{
    ReplaceFileContent(fileName, ComposeDriverFile(record), MaxDriverFileBytes);
}
