#include "sheet/number_parse.h"

#include "sheet/errors.h"

#include <charconv>
#include <string>

// Placeholder until the exact reader lands.
double ParseDecimalNumber(std::string_view text, char decimalSeparator)
{
    std::string copy(text);
    for (char &c : copy)
        if (c == decimalSeparator)
            c = '.';
    double value = 0;
    auto [end, error] = std::from_chars(copy.data(), copy.data() + copy.size(), value);
    if (error != std::errc() || end != copy.data() + copy.size())
        throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return value;
}

int ParseIntegerNumber(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw TConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}
