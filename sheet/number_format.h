#pragma once

#include <string>

// The general number format: 15 significant digits, fixed or scientific ("1E-5").
std::string FormatGeneralNumber(long double value, char decimalSeparator);

// The pattern "0.##": at most two decimals, no trailing zero.
std::string FormatResultNumber(long double value, char decimalSeparator);
