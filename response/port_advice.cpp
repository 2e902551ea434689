/*
 * Turns the sheet's inputs into one sentence about the port. Net volume, Fc and diameter come
 * first, as the length to cut follows from them alone. The sheet's own port length is read last
 * and decides whether that cut is simply given or the port as entered is compared with Fc.
 */
#include "response/port_advice.h"

#include "response/port_to_cut.h"
#include "response/response_texts.h"
#include "response/sheet_inputs.h"
#include "sheet/design_sheet.h"

#include <cmath>

namespace {

constexpr std::string_view Purpose = "to check the port";
constexpr TExtended MatchTolerance = 0.05L; // Hz: what the one-decimal figures can tell apart

std::string Hertz(TExtended value, char separator)
{
    return FormatFixed(value, 1, separator) + " Hz";
}

std::string Centimetres(TExtended value, char separator)
{
    return FormatFixed(value, 1, separator) + " cm";
}

} // namespace

std::string PortAdvice(const TDesignSheet &sheet)
{
    const char separator = sheet.DecimalSeparator();
    const auto hertz = [separator](TExtended value) { return Hertz(value, separator); };
    const auto centimetres = [separator](TExtended value) { return Centimetres(value, separator); };
    const TSheetNumber netVolume = ReadSheetNumber(sheet, TField::EditNetVolume);
    const TSheetNumber fc = ReadSheetNumber(sheet, TField::EditFc);
    const TSheetNumber diameter = ReadSheetNumber(sheet, TField::EditPortDiameter);
    // The first fault in this order ends the check, before the value reaches the port formulas.
    for (const TSheetNumber *input : { &netVolume, &fc, &diameter })
        if (input->Fault != TInputFault::None)
            return ProblemSentence(*input, Purpose);

    const TPortShape port = RoundPortShape(diameter.Value);
    const TPortCut cut = PortToCut(port, fc.Value, netVolume.Value);
    const TExtended lengthToCut = cut.Length;
    // Settled before the sheet's length is read: no length reaches Fc here, and lengthToCut is
    // still 0.
    if (!cut.Tunes)
        return "A " + centimetres(diameter.Value) + " port cannot tune as high as " +
            hertz(fc.Value) + " in this box: choose a larger diameter";

    const TSheetNumber length = ReadSheetNumber(sheet, TField::EditPortLength);
    // A missing length is no fault here, but the case where the cut itself is the answer.
    if (length.Fault == TInputFault::Missing)
        return "Cut the port to " + centimetres(lengthToCut) + " for " + hertz(fc.Value);
    if (length.Fault != TInputFault::None)
        return ProblemSentence(length, Purpose);

    // Both tests below are needed: 36.94 and 36.86 Hz are 0.08 apart yet read the same, while
    // 36.96 and 36.94 read differently yet are 0.02 apart.
    const TExtended tuning = PortTuningAsCut(port, length.Value, netVolume.Value);
    // Within the tolerance, or when both read the same, "not 36.9 Hz" would contradict itself.
    if (std::fabs(tuning - fc.Value) < MatchTolerance || hertz(tuning) == hertz(fc.Value))
        return "This port tunes to " + hertz(tuning) + ", as planned";
    return "This port tunes to " + hertz(tuning) + ", not " + hertz(fc.Value) + ": cut it to " +
        centimetres(lengthToCut);
}
