/*
 * Turns typed text into a number above zero or a sentence saying what to correct, catching the
 * parser's error on the way. The density and sheet readers both go through ReadBuildNumber, so
 * they share its rules and wording. The density then has its range checked as well.
 */
#include "construction/build_reading.h"

#include "construction/build_plan.h"
#include "response/response_texts.h"

#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "sheet/field_names.h"
#include "sheet/number_parse.h"

#include <cmath>

TBuildNumber ReadBuildNumber(
    std::string_view text, std::string_view name, char separator, std::string_view purpose)
{
    TBuildNumber number;
    // Empty text gives neither Value nor Problem, so a caller can tell "not set" from "wrong".
    if (text.empty())
        return number;
    double value = 0;
    try {
        value = ParseDecimalNumber(text, separator);
    } catch (const TSheetError &error) {
        // Not swallowed: the message becomes the sentence the window shows beside the figures,
        // as an unreadable field is named there rather than in a box per keystroke.
        number.Problem = CorrectSentence(name, purpose, error.what());
        return number;
    }
    // Written as !(value > 0) so that NaN, which fails the comparison, is refused along with zero
    // and negatives.
    if (!(value > 0) || !std::isfinite(value)) {
        number.Problem = AboveZeroSentence(name, purpose);
        return number;
    }
    number.Value = value;
    return number;
}

TBuildNumber ReadDensity(std::string_view text, char separator)
{
    constexpr std::string_view name = "the density";
    TBuildNumber number = ReadBuildNumber(text, name, separator);
    // Both ends are accepted: 100 passes, 99.9 does not. Without a Value there is nothing to
    // check, and an earlier Problem stays.
    if (number.Value && (*number.Value < LeastDensity || *number.Value > MostDensity)) {
        number.Problem = CorrectSentence(name, BoxPurpose,
            std::string(text) + " kg/m³ is out of range, it takes " +
                FormatFixed(LeastDensity, 0, separator) + " to " +
                FormatFixed(MostDensity, 0, separator));
        number.Value.reset();
    }
    return number;
}

TBuildNumber ReadSheetBuildNumber(const TDesignSheet &sheet, TField edit, std::string_view purpose)
{
    return ReadBuildNumber(
        sheet.Text(edit), FieldNameInSentence(edit), sheet.DecimalSeparator(), purpose);
}

std::string MissingSentence(TField edit, std::string_view purpose)
{
    return EnterSentence(FieldNameInSentence(edit), purpose);
}
