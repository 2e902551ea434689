#include "construction/build_reading.h"

#include "sheet/design_sheet.h"
#include "sheet/errors.h"
#include "sheet/number_parse.h"

#include <cmath>

namespace {

std::string Capitalised(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
}

std::string_view SheetName(TField edit)
{
    switch (edit) {
    case TField::EditThickness:
        return "the thickness";
    case TField::EditTotalVolume:
        return "the total volume";
    case TField::EditNetVolume:
        return "the net volume";
    case TField::EditSpeakerVolume:
        return "the speaker volume";
    case TField::EditFc:
        return "Fc";
    case TField::EditPortDiameter:
        return "the port diameter";
    case TField::EditPortLength:
        return "the port length";
    default:
        return FieldInfo(edit).Caption;
    }
}

} // namespace

TBuildNumber ReadBuildNumber(
    std::string_view text, std::string_view name, char separator, std::string_view purpose)
{
    TBuildNumber number;
    if (text.empty())
        return number;
    double value = 0;
    try {
        value = ParseDecimalNumber(text, separator);
    } catch (const TSheetError &error) {
        // Not swallowed: the message becomes the sentence the window shows beside the figures,
        // as an unreadable field is named there rather than in a box per keystroke.
        number.Problem =
            "Correct " + std::string(name) + " " + std::string(purpose) + ": " + error.what();
        return number;
    }
    if (!(value > 0) || !std::isfinite(value)) {
        number.Problem =
            Capitalised(std::string(name)) + " must be above zero " + std::string(purpose);
        return number;
    }
    number.Value = value;
    return number;
}

TBuildNumber ReadSheetBuildNumber(const TDesignSheet &sheet, TField edit, std::string_view purpose)
{
    return ReadBuildNumber(sheet.Text(edit), SheetName(edit), sheet.DecimalSeparator(), purpose);
}

std::string MissingSentence(TField edit, std::string_view purpose)
{
    return "Enter " + std::string(SheetName(edit)) + " " + std::string(purpose);
}
