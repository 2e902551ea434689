#pragma once

#include <string_view>

// Reads blanks (spaces only), an optional sign, digits with at most one separator (a lone
// separator reads as 0), an optional exponent "E"/"e" with its own optional sign, and blanks.
// The exponent's digits are read while it is below 500; the digit that reaches 500 or more is
// the last one read, so "1e5000" fails on its final 0.
// The value is built in extended precision: each mantissa digit is a ×10 and a +digit, each
// rounded; the count of digits after the separator lowers the exponent; the mantissa is then
// multiplied or divided once by the correctly rounded power of ten; the sign comes last; and
// the result is rounded once to double.
// Throws TConvertError "'<text>' is not a valid floating point value" for any other text and
// for a value beyond the extended range ("1e4999"); TArithmeticError "Floating point overflow"
// when the double would be infinite ("1e400"). Underflow is no error: "1e-400" reads as 0.
// Examples with '.': " +035.50 " → 35.5, "." → 0, "-." → −0, "1E-" → 1, "5." → 5.
double ParseDecimalNumber(std::string_view text, char decimalSeparator);

// ParseDecimalNumber, except that an exponent mark needs its digits: "1e" and "2E-" are no
// numbers. Throws TConvertError "'<text>' is not a valid floating point value" for a text that is
// no number, and "'<text>' is out of range" for a number beyond what a double holds ("1e400";
// "1e-400" reads as 0, as in ParseDecimalNumber).
double ParseStrictDecimalNumber(std::string_view text, char decimalSeparator);

// ASCII digits with an optional "-", nothing else. Throws TConvertError
// "'<text>' is not a valid integer value" for any other text or one beyond int.
int ParseIntegerNumber(std::string_view text);
