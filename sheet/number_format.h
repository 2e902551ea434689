#pragma once

#include "sheet/extended.h"

#include <string>

// Both formatters start from the value's 18-digit expansion (the exact binary value rounded to
// nearest, ties to even) and round that digit string once more, halves away from zero. They
// never consult the C locale: the separator is the sheet's.

// The general format: 15 significant digits without trailing zeros, fixed notation for
// 0.0001 ≤ |x| < 10^15 (judged after rounding), otherwise scientific with "E" and a bare
// exponent. Zero, −0 included, is "0"; NaN and infinities are "NAN" and "INF" without a sign.
// Examples with '.': 35.5 → "35.5", 1e3 → "1000", 0.00001 → "1E-5",
// 0.00009999999999999999 → "0.0001", 999999999999999.9 → "1E15", 1.5e300 → "1.5E300".
std::string FormatGeneralNumber(TExtended value, char decimalSeparator);

// The pattern "0.##": rounded at the second decimal, no trailing zero, "0" for whatever
// rounds to zero. Magnitudes of 10^18 or more go to the general format.
// Examples with '.': 41.464322 → "41.46", 36.901275 → "36.9", 9.999 → "10", -0.003 → "0",
// -0.006 → "-0.01", 999999999999999999.75L → "1000000000000000000".
std::string FormatResultNumber(TExtended value, char decimalSeparator);
