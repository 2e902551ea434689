/*
 * Reads a text list of Thiele/Small parameters into a driver record, line by line. ReadLine splits
 * a line with TakeWord and gives nothing unless the first word is a known name; ParseParameterText
 * then checks the parts and stores the value in SI. The record itself tells which parameters have
 * been seen, through LineOf.
 */
#include "drivers/parameter_text.h"

#include "design/design_format.h"
#include "drivers/driver_file.h"
#include "drivers/imported_driver.h"
#include "drivers/imported_value.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The first word of text, and text after it with its blanks trimmed.
std::string_view TakeWord(std::string_view &text)
{
    // Text without a blank is one word and leaves nothing behind. A leading blank would give an
    // empty word, so the text must come trimmed.
    const std::string_view word = text.substr(0, text.find_first_of(Blanks));
    text = TrimBlanks(text.substr(word.size()));
    return word;
}

// The parts point into the content or the key table rather than owning text. Value and Unit may be
// empty, which the caller checks.
struct TParameterLine {
    std::string_view Key;
    std::string_view Value;
    std::string_view Unit;
};

// A line that names a parameter, in its parts; nothing for any other line.
std::optional<TParameterLine> ReadLine(std::string_view line)
{
    std::string_view rest = TrimBlanks(line);
    std::string_view name = TakeWord(rest);
    // "Fs: 28.4 Hz" has the mark on the name, "Fs : 28.4 Hz" and "Fs =28.4 Hz" have it at the head
    // of the rest.
    if (name.ends_with(':') || name.ends_with('='))
        name.remove_suffix(1);
    else if (rest.starts_with(':') || rest.starts_with('='))
        rest = TrimBlanks(rest.substr(1));
    const std::optional<std::string_view> key = ParameterKey(name);
    if (!key)
        return std::nullopt;
    // What follows the value is the unit in one piece, so "cu ft" and "T m" keep their blank.
    const std::string_view value = TakeWord(rest);
    return TParameterLine { *key, value, rest };
}

} // namespace

TDriverRecord ParseParameterText(std::string_view content, const std::string &fileName)
{
    TDriverRecord record = RecordWithComment("Imported from " + fileName);
    bool any = false;
    const std::vector<std::string_view> lines = SplitDesignLines(WithoutByteOrderMark(content));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::optional<TParameterLine> line = ReadLine(lines[index]);
        if (!line)
            continue;
        const std::string key(line->Key);
        if (record.LineOf(key))
            throw FileLineError(fileName, index, key + " is given a second time");
        if (line->Value.empty())
            throw FileLineError(fileName, index, key + " has no value");
        // An empty unit would be taken as SI further on: "Vas 55.2", meant in litres, would become
        // 55.2 m³.
        if (line->Unit.empty() && HasUnit(key))
            throw FileLineError(fileName, index, key + " has no unit");
        try {
            record.SetNumber(key, ImportedSiValue(key, line->Value, line->Unit));
        } catch (const TConvertError &error) {
            throw FileLineError(fileName, index, error.what());
        }
        any = true;
    }
    if (!any)
        throw TFileError(fileName + ": no Thiele/Small parameters");
    return record;
}

TDriverRecord ReadParameterText(const std::string &fileName)
{
    return ParseParameterText(ReadRegularFile(fileName, MaxDriverFileBytes), fileName);
}
