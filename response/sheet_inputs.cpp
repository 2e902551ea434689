#include "response/sheet_inputs.h"

#include "sheet/design_sheet.h"
#include "sheet/errors.h"

#include <cmath>

TSheetNumber ReadSheetNumber(const TDesignSheet &sheet, TField edit)
{
    TSheetNumber number;
    number.Field = edit;
    const std::string text = sheet.Text(edit);
    if (TDesignSheet::FieldIsEmpty(text)) {
        number.Fault = TInputFault::Missing;
        return number;
    }
    try {
        number.Value = sheet.ParseNumber(text);
    } catch (const TSheetError &error) {
        // Not swallowed: the failure becomes the Unreadable state with the sheet's message,
        // which the window shows in place of the curve. Only the sheet's own conversion and
        // overflow errors are turned so; anything else still travels up.
        number.Fault = TInputFault::Unreadable;
        number.Reason = error.what();
        return number;
    }
    number.Fault = number.Value > 0 && std::isfinite(number.Value) ? TInputFault::None
                                                                   : TInputFault::NotPositive;
    return number;
}
