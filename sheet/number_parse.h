#pragma once

#include <string_view>

// Reads a decimal number with the given separator; blanks (spaces only) may stand before and
// after it. Throws TConvertError for a text that is not a number and TArithmeticError
// ("Floating point overflow") for one beyond the double range.
double ParseDecimalNumber(std::string_view text, char decimalSeparator);

// Throws TConvertError ("'%s' is not a valid integer value").
int ParseIntegerNumber(std::string_view text);
