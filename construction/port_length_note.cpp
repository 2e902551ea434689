#include "construction/port_length_note.h"

#include "construction/build_reading.h"
#include "response/response_texts.h"
#include "sheet/design_sheet.h"

#include <cmath>

namespace {

constexpr double NoticedShare = 0.01;
constexpr double MillimetresPerCentimetre = 10;

} // namespace

std::string PortLengthNote(const TDesignSheet &sheet, const TPortCut &cut, const TUnitChoice &units)
{
    const char separator = units.Separator;
    using enum TField;
    const TBuildNumber length = ReadSheetBuildNumber(sheet, EditPortLength);
    const TBuildNumber diameter = ReadSheetBuildNumber(sheet, EditPortDiameter);
    const TBuildNumber netVolume = ReadSheetBuildNumber(sheet, EditNetVolume);
    const TBuildNumber fc = ReadSheetBuildNumber(sheet, EditFc);
    if (!length.Value || !diameter.Value || !netVolume.Value || !fc.Value ||
        std::fabs(*length.Value - static_cast<double>(cut.Length)) <=
            NoticedShare * static_cast<double>(cut.Length))
        return std::string();
    const TExtended tuning =
        PortTuningAsCut(RoundPortShape(*diameter.Value), *length.Value, *netVolume.Value);
    const auto inBoth = [&units](const std::string &centimetres, double value) {
        return InBothSystems(
            centimetres + " cm", InchText(value * MillimetresPerCentimetre), units.ImperialFirst);
    };
    return "The sheet's length, " + inBoth(sheet.Text(EditPortLength), *length.Value) +
        ", would tune to " + FormatFixed(tuning, 1, separator) + " Hz; cut " +
        inBoth(FormatFixed(cut.Length, 1, separator), static_cast<double>(cut.Length)) + " for " +
        FormatFixed(*fc.Value, 1, separator) + " Hz.";
}
