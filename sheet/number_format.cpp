#include "sheet/number_format.h"

#include <cmath>
#include <cstdio>

// Placeholder until the exact formatters land.
static std::string WithSeparator(std::string text, char separator)
{
    for (char &c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string FormatGeneralNumber(long double value, char decimalSeparator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    return WithSeparator(buffer, decimalSeparator);
}

std::string FormatResultNumber(long double value, char decimalSeparator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    std::string text = buffer;
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.'))
        text.pop_back();
    if (text == "-0")
        text = "0";
    return WithSeparator(text, decimalSeparator);
}
