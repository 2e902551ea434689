#include "response/sheet_inputs.h"

#include "sheet/design_sheet.h"
#include "sheet/errors.h"

#include <cmath>
#include <limits>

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

TExtended EffectiveVas(double vas, const std::string &elementsText)
{
    // The factors are double products, one ulp above 2.63625 and 3.4225, like the sheet's.
    double factor = 1;
    if (elementsText == "2")
        factor = 1.85;
    else if (elementsText == "3")
        factor = 1.85 * 1.425;
    else if (elementsText == "4")
        factor = 1.85 * 1.85;
    // Multiplied in the extended type and rounded to double once, as the sheet does it; a
    // product beyond the double range, where the sheet would raise, stays extended.
    const TExtended product = static_cast<TExtended>(vas) * factor;
    if (std::fabs(product) > std::numeric_limits<double>::max())
        return product;
    return static_cast<double>(product);
}
