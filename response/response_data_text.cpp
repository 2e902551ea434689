/*
 * Writes a response as tab-separated text. One list of columns, chosen from the response's flags,
 * drives both the header and the point lines, so titles and cells stay in step. The line builder
 * takes a callback that gives either a column's title or its formatted value. The table of figures
 * goes last.
 */
#include "response/response_data_text.h"

#include "response/figure_table.h"
#include "response/response_model.h"
#include "response/response_texts.h"

#include <vector>

namespace {

struct TColumn {
    const char *Header;
    // A pointer to member: the same loop can read a different value of the point for each column.
    double TCurvePoint::*Value;
    int Decimals;
};

std::vector<TColumn> ColumnsOf(const TResponse &response)
{
    std::vector<TColumn> columns { { "Frequency (Hz)", &TCurvePoint::Frequency, 2 },
        { "Free space (dB)", &TCurvePoint::FreeSpaceDb, 2 },
        { "In the car (dB)", &TCurvePoint::InCarDb, 2 } };
    if (response.Has.Spl) {
        columns.push_back({ "SPL (dB)", &TCurvePoint::SplDb, 2 });
        columns.push_back({ "SPL in the car (dB)", &TCurvePoint::SplInCarDb, 2 });
    }
    if (response.Has.Excursion)
        columns.push_back({ "Cone excursion (mm)", &TCurvePoint::ExcursionMm, 3 });
    if (response.Has.PortVelocity)
        columns.push_back({ "Port air velocity (m/s)", &TCurvePoint::PortVelocity, 2 });
    columns.push_back({ "Group delay (ms)", &TCurvePoint::GroupDelayMs, 2 });
    if (response.Has.Impedance)
        columns.push_back({ "Impedance (ohm)", &TCurvePoint::ImpedanceOhm, 2 });
    return columns;
}

// One line: the cells of the columns, tab separated.
template<typename TCell> std::string Line(const std::vector<TColumn> &columns, TCell cell)
{
    std::string line;
    for (const TColumn &column : columns) {
        // The tab depends on the text so far, not on the column's index, so the first cell must
        // not be empty or the later cells would shift left.
        if (!line.empty())
            line += '\t';
        line += cell(column);
    }
    return line + "\n";
}

} // namespace

std::string ResponseDataText(const TResponse &response, char separator)
{
    if (response.Curve.empty())
        return {};
    const std::vector<TColumn> columns = ColumnsOf(response);
    std::string text = Line(columns, [](const TColumn &column) { return column.Header; });
    for (const TCurvePoint &point : response.Curve)
        text += Line(columns, [&point, separator](const TColumn &column) {
            return FormatFixed(point.*column.Value, column.Decimals, separator);
        });
    const std::string figures = FigureTableText(response, separator);
    // Without figures the text ends at the last point, with no empty line after it.
    return figures.empty() ? text : text + "\n" + figures;
}
