#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TCsvRow {
    std::size_t Line; // the row's first line, counted from 0
    std::vector<std::string> Fields;
};

// The separator of a CSV text: whichever of ",", ";" and tab its first line has most of
// outside quotes; "," when it has none. Spreadsheets that write a decimal comma separate by ";".
char CsvSeparator(std::string_view text);

// The rows of a CSV text as spreadsheets write it: fields apart by separator, a field in double
// quotes may hold the separator, line ends and "" for one quote; rows ended by CR LF, LF or CR.
// Blank lines are no rows. Throws TFileError "<fileName>, line <n>: a quoted field is not
// closed" and "<fileName>, line <n>: text follows a quoted field's closing quote".
std::vector<TCsvRow> SplitCsvRows(
    std::string_view text, char separator, const std::string &fileName);
