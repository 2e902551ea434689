/*
 * Compares the port length on the sheet with the length to cut and, where they differ noticeably,
 * works out the tuning the sheet's length would really give.
 */
#include "construction/port_length_note.h"

#include "construction/build_reading.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"

#include <cmath>

namespace {

constexpr double NoticedShare = 0.01;
constexpr double MillimetresPerCentimetre = 10;

} // namespace

std::string PortLengthNote(const TDesignSheet &sheet, const TRoundPortReading &port,
    const TPortCut &cut, const TUnitChoice &units)
{
    const char separator = units.Separator;
    using enum TField;
    const TBuildNumber length = ReadSheetBuildNumber(sheet, EditPortLength);
    // The limit is a share of the cut length and itself counts as equal: for 58.8 cm it is 0.588
    // cm, well exceeded by 50.23 cm.
    if (!length.Value ||
        std::fabs(*length.Value - static_cast<double>(cut.Length)) <=
            NoticedShare * static_cast<double>(cut.Length))
        return std::string();
    const TExtended tuning =
        PortTuningAsCut(RoundPortShape(port.Diameter), *length.Value, port.NetVolume);
    // The centimetres arrive as text, so the sheet's length keeps its own digits; value, in cm,
    // only feeds the inches.
    const auto inBoth = [&units](const std::string &centimetres, double value) {
        return InBothSystems(
            centimetres + " cm", InchText(value * MillimetresPerCentimetre), units.ImperialFirst);
    };
    return "The sheet's length, " + inBoth(sheet.Text(EditPortLength), *length.Value) +
        ", would tune to " + FormatFixed(tuning, 1, separator) + " Hz; cut " +
        inBoth(FormatFixed(cut.Length, 1, separator), static_cast<double>(cut.Length)) + " for " +
        FormatFixed(port.Fc, 1, separator) + " Hz.";
}
