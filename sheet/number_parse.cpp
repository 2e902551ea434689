#include "sheet/number_parse.h"

#include "sheet/errors.h"
#include "sheet/extended.h"
#include "sheet/extended_math.h"
#include "sheet/power_table.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Ten to the powers 0 to 27 are exact in extended: 5^27 < 2^64.
constexpr int LargestExactPower = 27;
constexpr auto ExactPowersOfTen = PowerTable<TExtended, 10, LargestExactPower>();

// 10^4932 is the largest power of ten below the extended maximum of about 1.19e4932.
constexpr int LargestPower = 4932;

// 10^n correctly rounded in extended, for 0 ≤ n ≤ LargestPower. Above the exact ones
// from_chars does the rounding: it always reads in the "C" locale, and "1e<n>" has no decimal
// point for a locale to change anyway.
TExtended PowerOfTen(std::int64_t n)
{
    if (n <= LargestExactPower)
        return ExactPowersOfTen[static_cast<std::size_t>(n)];
    char text[8] = { '1', 'e' };
    const char *end = std::to_chars(text + 2, text + sizeof text, n).ptr;
    TExtended power = 0;
    std::from_chars(text, end, power);
    return power;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int DigitValue(char c)
{
    return c - '0';
}

// ParseDecimalNumber's grammar, but with at least one digit after an exponent mark: blanks, a
// sign, digits with at most one separator (a lone separator is 0), an exponent, blanks.
bool ReadsAsNumber(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const auto skip = [&](auto belongs) {
        const std::size_t from = i;
        while (i < text.size() && belongs(text[i]))
            ++i;
        return i - from;
    };
    const auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
    };
    const auto isBlank = [](char c) { return c == ' '; };

    skip(isBlank);
    skipSign();
    std::size_t mantissa = skip(IsDigit);
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        mantissa += 1 + skip(IsDigit);
    }
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        skipSign();
        if (skip(IsDigit) == 0)
            return false;
    }
    skip(isBlank);
    return i == text.size();
}

[[noreturn]] void ThrowNotAFloat(std::string_view text)
{
    throw TConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

double ParseDecimalNumber(std::string_view text, char decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t size = text.size();
    const auto skipBlanks = [&] {
        while (i < size && text[i] == ' ')
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    TExtended mantissa = 0;
    std::int64_t fractionDigits = 0;
    bool consumed = false;
    for (; i < size && IsDigit(text[i]); ++i, consumed = true)
        mantissa = mantissa * 10 + DigitValue(text[i]); // two roundings: fp-contract is off
    if (i < size && text[i] == decimalSeparator) {
        consumed = true;
        for (++i; i < size && IsDigit(text[i]); ++i, ++fractionDigits)
            mantissa = mantissa * 10 + DigitValue(text[i]);
    }
    if (!consumed)
        ThrowNotAFloat(text);

    int exponent = 0;
    bool negativeExponent = false;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // At most 499 × 10 + 9 = 4999; a digit after that is left over and fails below.
        for (; i < size && IsDigit(text[i]) && exponent < 500; ++i)
            exponent = exponent * 10 + DigitValue(text[i]);
    }
    skipBlanks();
    if (i != size)
        ThrowNotAFloat(text);

    // A mantissa of thousands of digits can leave the extended range before any scaling.
    if (std::isinf(mantissa))
        ThrowNotAFloat(text);
    TExtended value = mantissa;
    const std::int64_t scale = (negativeExponent ? -exponent : exponent) - fractionDigits;
    if (value != 0 && scale >= 0) {
        // A nonzero mantissa is at least 1, so beyond 10^4932 lies only overflow.
        if (scale > LargestPower)
            ThrowNotAFloat(text);
        value *= PowerOfTen(scale);
        if (std::isinf(value))
            ThrowNotAFloat(text);
    } else if (value != 0) {
        // Only a mantissa of more than 4932 fraction digits meets a power beyond the extended
        // range; dividing in steps keeps its quotient instead of losing it to an infinity.
        std::int64_t remaining = -scale;
        for (; remaining > LargestPower && value != 0; remaining -= LargestPower)
            value /= PowerOfTen(LargestPower);
        if (value != 0)
            value /= PowerOfTen(remaining);
    }
    if (negative)
        value = -value;

    // The one rounding to double: only a result that rounds to infinity is an overflow.
    return RoundToDouble(value);
}

double ParseStrictDecimalNumber(std::string_view text, char decimalSeparator)
{
    if (!ReadsAsNumber(text, decimalSeparator))
        ThrowNotAFloat(text);
    try {
        return ParseDecimalNumber(text, decimalSeparator);
    } catch (const TSheetError &) {
        // The text is a number, so what ParseDecimalNumber refuses is its size: an overflow, or
        // an exponent or mantissa beyond the extended range.
        throw TConvertError("'" + std::string(text) + "' is out of range");
    }
}

int ParseIntegerNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw TConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}
