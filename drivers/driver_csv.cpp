/*
 * Turns the text of a CSV into driver records. The first row that is not blank becomes a list of
 * columns, and the cells of each later row are matched to it by position. Names and units are
 * settled once in the header, so reading a row only has to convert its cells. An error anywhere
 * leaves by exception, so the caller gets all the drivers or none.
 */
#include "drivers/driver_csv.h"

#include "drivers/csv_rows.h"
#include "drivers/driver_file.h"
#include "drivers/driver_keys.h"
#include "drivers/driver_units.h"
#include "drivers/imported_value.h"
#include "files/file_name_part.h"
#include "files/regular_file_reader.h"
#include "sheet/errors.h"
#include "sheet/plain_text.h"

#include <algorithm>
#include <optional>

namespace {

using namespace DriverKey;

constexpr std::string_view SizeColumn = "Size";
constexpr std::string_view OuterColumn = "Outer";
constexpr std::string_view MakerColumn = "Maker";

constexpr std::string_view ColumnList = "Maker, Model, Fs, Qts, Qes, Qms, Vas, Sd, Xmax, Re, Le, "
                                        "Bl, Pe, Mms, Cms, Size or Outer";

struct TColumn {
    std::string_view Key;
    // Empty when the header gives no unit, except for Size, which then has "in".
    std::string Unit;
    bool IsSize = false; // whose values may end in '"'
};

// The key of a header's column name, in any case: Maker is the file's Brand, Size and Outer
// both the frame's diameter.
std::optional<std::string_view> ColumnKey(std::string_view name)
{
    if (EqualIgnoringAsciiCase(name, MakerColumn))
        return Brand;
    if (EqualIgnoringAsciiCase(name, Model))
        return Model;
    if (EqualIgnoringAsciiCase(name, SizeColumn) || EqualIgnoringAsciiCase(name, OuterColumn))
        return Outer;
    // Any other name is left to ParameterKey; when it finds no key, ReadHeader refuses the column.
    return ParameterKey(name);
}

bool IsText(std::string_view key)
{
    return key == Brand || key == Model;
}

// "Vas (l)" or "Vas [l]" as its name and its unit; the name alone when there are no brackets.
std::pair<std::string_view, std::string_view> NameAndUnit(std::string_view cell)
{
    cell = TrimBlanks(cell);
    const std::size_t open = cell.find_first_of("([");
    if (open == std::string_view::npos || cell.size() < 2)
        return { cell, {} };
    const char close = cell[open] == '(' ? ')' : ']';
    // The bracket must close with its own kind at the very end; otherwise the whole cell counts as
    // the name, as with "Vas (l]".
    if (cell.back() != close)
        return { cell, {} };
    // The closing bracket differs from the opening one and so stands after it, which keeps the
    // length from going below zero. "Vas (l)" has 7 characters with the bracket at 4, leaving 7 -
    // 4 - 2 = 1 for the unit.
    return { TrimBlanks(cell.substr(0, open)),
        TrimBlanks(cell.substr(open + 1, cell.size() - open - 2)) };
}

std::vector<TColumn> ReadHeader(const TCsvRow &header, const std::string &fileName)
{
    std::vector<TColumn> columns;
    const auto refuse = [&](const std::string &why) {
        return FileLineError(fileName, header.Line, why);
    };
    for (const std::string &cell : header.Fields) {
        // Plain names, not a structured binding: clang 14 cannot capture one.
        const std::pair<std::string_view, std::string_view> parts = NameAndUnit(cell);
        const std::string_view name = parts.first, unit = parts.second;
        const std::optional<std::string_view> found = ColumnKey(name);
        if (!found)
            throw refuse("'" + cell + "' is not a column Ventora reads; those are " +
                std::string(ColumnList));
        const std::string_view key = *found;
        // Compared by key, not by name, so Size beside Outer is refused as well: both fill the
        // same value.
        if (std::ranges::any_of(columns, [&](const TColumn &column) { return column.Key == key; }))
            throw refuse("'" + cell + "' gives " + std::string(key) + " a second time");
        const bool isSize = EqualIgnoringAsciiCase(name, SizeColumn);
        // Only a Size without a unit falls back to inches; "Size (cm)" keeps its cm.
        TColumn column { key, std::string(unit.empty() && isSize ? "in" : unit), isSize };
        if (!unit.empty() && (IsText(key) || !HasUnit(key)))
            throw refuse("'" + cell + "': " + std::string(name) + " has no unit");
        // Checked here so that a wrong unit is reported once, at the header, and not at the first
        // row with a value.
        if (!IsText(key) && !UnitFactor(key, column.Unit))
            throw refuse("'" + cell + "': '" + std::string(unit) + "' is not a unit of " +
                std::string(name));
        columns.push_back(std::move(column));
    }
    // Each row needs a maker or a model, which no row could give without one of these columns.
    if (std::ranges::none_of(columns, [](const TColumn &column) { return IsText(column.Key); }))
        throw refuse("no Maker or Model column");
    return columns;
}

TDriverRecord ReadRow(
    const TCsvRow &row, const std::vector<TColumn> &columns, const std::string &fileName)
{
    const auto refuse = [&](const std::string &why) {
        return FileLineError(fileName, row.Line, why);
    };
    // Cells have only their position to tell them apart, so a missing or extra one could shift
    // values into the wrong column. A separator at the row's end counts as one more, empty value.
    if (row.Fields.size() != columns.size())
        throw refuse(std::to_string(row.Fields.size()) + " values where the header names " +
            std::to_string(columns.size()) + " columns");
    TDriverRecord record =
        RecordWithComment("Imported from " + fileName + ", line " + std::to_string(row.Line + 1));
    for (std::size_t index = 0; index < columns.size(); ++index) {
        const TColumn &column = columns[index];
        std::string_view cell = TrimBlanks(row.Fields[index]);
        // Skipped before any conversion, so the value stays unset instead of failing as a number.
        if (cell.empty())
            continue;
        if (IsText(column.Key)) {
            record.SetValue(column.Key, cell);
            continue;
        }
        // The inch mark of 12" arrives as part of the cell, since SplitCsvRows lets a quote open a
        // field only at its start.
        if (column.IsSize && cell.ends_with('"'))
            cell.remove_suffix(1);
        try {
            record.SetNumber(column.Key, ImportedSiValue(column.Key, cell, column.Unit));
        } catch (const TConvertError &error) {
            // Thrown anew so that the conversion's message comes with the file and the line.
            throw refuse(error.what());
        }
    }
    // The columns may be there while this row leaves both cells empty.
    if (DriverName(record).empty())
        throw refuse("a driver needs a maker or a model");
    return record;
}

} // namespace

std::vector<TImportedDriver> ParseDriverCsv(std::string_view content, const std::string &fileName)
{
    // Taken off before splitting, or it would become part of the first column's name.
    content = WithoutByteOrderMark(content);
    const std::vector<TCsvRow> rows = SplitCsvRows(content, CsvSeparator(content), fileName);
    // Blank lines are no rows, so a file of nothing else ends here too.
    if (rows.empty())
        throw TFileError(fileName + ": no header row");
    // Read before the rows are counted, so a bad header is reported even when no drivers follow
    // it.
    const std::vector<TColumn> columns = ReadHeader(rows.front(), fileName);
    if (rows.size() == 1)
        throw TFileError(fileName + ": no drivers below the header row");
    std::vector<TImportedDriver> drivers;
    // The line comes from the row, not from index: blank lines and line ends inside quotes make
    // the two differ.
    for (std::size_t index = 1; index < rows.size(); ++index)
        drivers.push_back(
            { FileNamePart(fileName) + ", line " + std::to_string(rows[index].Line + 1),
                ReadRow(rows[index], columns, fileName) });
    return drivers;
}

std::vector<TImportedDriver> ReadDriverCsv(const std::string &fileName)
{
    return ParseDriverCsv(ReadRegularFile(fileName, MaxDriverListBytes), fileName);
}
