/*
 * Splits CSV text into rows in one pass over its characters; the separator is chosen beforehand
 * from the first line alone. The row being read always has at least one field, the last of which
 * takes the next character. Lines are counted from 0 along the way, for the rows and for the
 * errors.
 */
#include "drivers/csv_rows.h"

#include "drivers/driver_file.h"

#include <array>

namespace {

constexpr char Quote = '"';

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

char CsvSeparator(std::string_view text)
{
    constexpr std::array<char, 3> Candidates { ',', ';', '\t' };
    std::array<std::size_t, 3> counts {};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && (quoted || !IsLineEnd(text[i])); ++i) {
        // A doubled quote switches twice and so leaves the state as it was.
        if (text[i] == Quote)
            quoted = !quoted;
        for (std::size_t candidate = 0; candidate < Candidates.size(); ++candidate)
            if (!quoted && text[i] == Candidates[candidate])
                ++counts[candidate];
    }
    std::size_t best = 0;
    // Only a higher count wins, so a tie goes to the earlier candidate: one "," and one ";" give
    // ",".
    for (std::size_t candidate = 1; candidate < Candidates.size(); ++candidate)
        if (counts[candidate] > counts[best])
            best = candidate;
    return Candidates[best];
}

std::vector<TCsvRow> SplitCsvRows(
    std::string_view text, char separator, const std::string &fileName)
{
    std::vector<TCsvRow> rows;
    TCsvRow row { 0, { std::string() } };
    std::size_t line = 0;
    const auto endRow = [&] {
        // A single empty field is a blank line and is dropped; a line of just one separator has
        // two empty fields and stays.
        if (row.Fields.size() > 1 || !row.Fields.front().empty())
            rows.push_back(std::move(row));
        row = { line, { std::string() } };
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::string &field = row.Fields.back();
        // A quote opens a quoted field only at the field's start; in 12" it is an ordinary
        // character.
        if (c == Quote && field.empty()) {
            // Kept because line moves on inside the quotes, and the error should name where the
            // field began.
            const std::size_t opened = line;
            for (++i;; ++i) {
                if (i == text.size())
                    throw FileLineError(fileName, opened, "a quoted field is not closed");
                // Looked for before the closing quote: "a""b" gives a"b.
                if (text[i] == Quote && i + 1 < text.size() && text[i + 1] == Quote) {
                    field += Quote;
                    ++i;
                } else if (text[i] == Quote) {
                    break;
                } else {
                    // Line ends inside quotes belong to the field, but still count as lines.
                    if (text[i] == '\n' || (text[i] == '\r' && text.substr(i, 2) != "\r\n"))
                        ++line;
                    field += text[i];
                }
            }
            ++i;
            // The separator or line end itself is left for the next turn of the loop.
            if (i < text.size() && text[i] != separator && !IsLineEnd(text[i]))
                throw FileLineError(fileName, line, "text follows a quoted field's closing quote");
            continue;
        }
        if (c == separator) {
            row.Fields.emplace_back();
        } else if (IsLineEnd(c)) {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            // Counted before endRow, which gives this number to the next row.
            ++line;
            endRow();
        } else {
            field += c;
        }
        ++i;
    }
    // The last row may lack a line end; after a final line end this row is blank and dropped.
    endRow();
    return rows;
}
