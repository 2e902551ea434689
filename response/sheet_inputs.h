#pragma once

#include "sheet/field.h"

#include <string>

class TDesignSheet;

enum class TInputFault {
    None, // Value holds a positive, finite number
    Missing, // the field is empty
    Unreadable, // the text does not read as a number; Reason says why
    NotPositive // zero or negative: no physical box has it
};

// One number of the sheet, read for the response window.
struct TSheetNumber {
    TField Field = TField::EditName;
    TInputFault Fault = TInputFault::Missing;
    double Value = 0; // as the sheet's ParseNumber reads it
    std::string Reason; // the sheet's own message, when Unreadable
};

// Reads a number edit with the sheet's ParseNumber, but never raises: an empty or unreadable
// text is a state the window names, not an error of the user's action.
TSheetNumber ReadSheetNumber(const TDesignSheet &sheet, TField edit);
