#include "drivers/driver_file.h"

#include "design/design_format.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "drivers/ini_text.h"
#include "files/atomic_file_writer.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"

#include <optional>
#include <vector>

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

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

TFileError LineError(const std::string &fileName, std::size_t index, const std::string &why)
{
    return TFileError(fileName + ", line " + std::to_string(index + 1) + ": " + why);
}

} // namespace

TDriverRecord ParseDriverFile(std::string_view content, const std::string &fileName)
{
    // The design file's splitter stops at a NUL; here one means the file is no text at all.
    if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
        // The NUL's line is the last of the text up to it and one byte more.
        const std::string upToNul = std::string(content.substr(0, nul)) + '-';
        throw LineError(fileName, SplitDesignLines(upToNul).size() - 1,
            "holds a NUL byte, so the file is no text");
    }
    const std::vector<std::string_view> views = SplitDesignLines(content);
    std::vector<std::string> lines(views.begin(), views.end());

    std::optional<std::size_t> sectionBegin;
    std::size_t sectionEnd = lines.size();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string_view line = lines[index];
        // Windows editors may begin a file with a UTF-8 byte order mark; it stays in the file.
        if (index == 0 && line.starts_with(Utf8ByteOrderMark))
            line.remove_prefix(Utf8ByteOrderMark.size());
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
            throw LineError(fileName, index, "'" + std::string(line) + "' is no key=value line");
    }
    if (!sectionBegin)
        throw TFileError(fileName + ": no [Driver] section");

    TDriverRecord record(std::move(lines), *sectionBegin, sectionEnd);
    for (std::string_view key : DriverNumberKeys) {
        try {
            // Named here rather than shown as INF, or failing in the sheet, once in its unit.
            if (const std::optional<double> value = record.Number(key);
                value && !FitsShownUnit(key, *value))
                throw TConvertError("'" + record.Value(key) + "' is out of range");
        } catch (const TSheetError &error) {
            // The conversion's own words, placed in the file.
            throw LineError(fileName, *record.LineOf(key), std::string(key) + ": " + error.what());
        }
    }
    return record;
}

std::string ComposeDriverFile(const TDriverRecord &record)
{
    std::string file;
    for (const std::string &line : record.Lines())
        file.append(line).append("\r\n");
    return file;
}

TDriverRecord ReadDriverFile(const std::string &fileName)
{
    return ParseDriverFile(ReadRegularFile(fileName, MaxDriverFileBytes), fileName);
}

void WriteDriverFile(const TDriverRecord &record, const std::string &fileName)
{
    ReplaceFileContent(fileName, ComposeDriverFile(record), MaxDriverFileBytes);
}
