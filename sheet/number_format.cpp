/*
 * Turns an extended value into text using integer arithmetic on its 18 decimal digits. Both
 * formatters first deal with NaN, infinity and zero, then expand the absolute value, round the
 * digits and put the sign back while writing. The result format hands large magnitudes to the
 * general one.
 */
#include "sheet/number_format.h"

#include "sheet/decimal_expansion.h"
#include "sheet/power_table.h"

#include <charconv>
#include <cmath>

namespace {

// 10^18 is the largest that std::uint64_t holds.
constexpr auto PowersOfTen = PowerTable<std::uint64_t, 10, 18>();

constexpr std::uint64_t Above15Digits = 1000000000000000u; // 10^15
constexpr TExtended ResultLimit = 1e18L; // exact: 5^18 needs only 42 bits

const char *SpecialText(TExtended value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return "INF";
    return nullptr;
}

// Divides by 10^places, a remaining half or more rounding away from zero.
std::uint64_t RoundAwayAt(std::uint64_t digits, int places)
{
    // Places must be from 1 to 18: at 0 the half would be 0 and the result would always go up by
    // one.
    const std::uint64_t power = PowersOfTen[static_cast<std::size_t>(places)];
    return digits / power + (digits % power >= power / 2 ? 1 : 0);
}

} // namespace

std::string FormatGeneralNumber(TExtended value, char decimalSeparator)
{
    if (const char *special = SpecialText(value))
        return special;
    if (value == 0)
        return "0";

    const TDecimalExpansion expansion = ExpandDecimal18(std::fabs(value));
    std::uint64_t kept = RoundAwayAt(expansion.Digits, 3);
    int exponent = expansion.Exponent + 1; // value = 0.d1d2... × 10^exponent
    // Rounding can carry into a sixteenth digit: 999999999999999.9 gives 10^15 here, which becomes
    // 10^14 with the exponent raised from 15 to 16, and so prints as 1E15.
    if (kept == Above15Digits) {
        kept /= 10;
        ++exponent;
    }
    char digits[15];
    std::to_chars(digits, digits + sizeof digits, kept);
    int count = 15;
    // Stops at the first digit at the latest, which is not zero for a nonzero value.
    while (digits[count - 1] == '0')
        --count;

    // The longest text has a sign, 15 digits, a separator, E and an exponent of up to five
    // characters: 23 in all.
    char text[32];
    char *out = text;
    if (value < 0)
        *out++ = '-';
    // With the point before the first digit, 0.0001 has exponent -3 and gets three zeros after the
    // separator.
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            *out++ = '0';
            *out++ = decimalSeparator;
            for (int i = exponent; i < 0; ++i)
                *out++ = '0';
            for (int i = 0; i < count; ++i)
                *out++ = digits[i];
        } else {
            // Zeros fill in for stripped digits: 1000 has one digit kept and exponent 4.
            for (int i = 0; i < exponent; ++i)
                *out++ = i < count ? digits[i] : '0';
            if (count > exponent) {
                *out++ = decimalSeparator;
                for (int i = exponent; i < count; ++i)
                    *out++ = digits[i];
            }
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = decimalSeparator;
            for (int i = 1; i < count; ++i)
                *out++ = digits[i];
        }
        *out++ = 'E';
        // One digit now stands before the separator, so the exponent is one less.
        out = std::to_chars(out, text + sizeof text, exponent - 1).ptr;
    }
    return std::string(text, out);
}

std::string FormatResultNumber(TExtended value, char decimalSeparator)
{
    if (const char *special = SpecialText(value))
        return special;
    if (std::fabs(value) >= ResultLimit)
        return FormatGeneralNumber(value, decimalSeparator);
    if (value == 0)
        return "0";

    // The expansion's last digit stands for 10^(Exponent − 17); hundredths keep 15 − Exponent
    // digits fewer. Below 10^18 the expansion's Exponent is at most 18.
    const TDecimalExpansion expansion = ExpandDecimal18(std::fabs(value));
    const int dropped = 15 - expansion.Exponent;
    std::uint64_t whole = 0;
    std::uint64_t hundredths = 0;
    if (dropped > 0) {
        // Eighteen digits at 10^-19 and below stay under 0.001: they round to zero.
        const std::uint64_t rounded = dropped > 18 ? 0 : RoundAwayAt(expansion.Digits, dropped);
        // For 9.999, dropped is 15 and the digits round to 1000 hundredths, giving 10 and 0.
        whole = rounded / 100;
        hundredths = rounded % 100;
    } else if (dropped >= -2) {
        // Exponents 15 to 17 need no rounding, as the digits end at hundredths or sooner. At 16
        // the last digit is tenths, so a 5 becomes 50 hundredths.
        const std::uint64_t fractionPower = PowersOfTen[static_cast<std::size_t>(2 + dropped)];
        whole = expansion.Digits / fractionPower;
        hundredths =
            expansion.Digits % fractionPower * PowersOfTen[static_cast<std::size_t>(-dropped)];
    } else {
        whole = expansion.Digits * 10; // Exponent 18: the value was rounded up to 10^18
    }
    // Tested after rounding and before the sign, so -0.003 gives "0" and not "-0".
    if (whole == 0 && hundredths == 0)
        return "0";

    char text[32];
    char *out = text;
    if (value < 0)
        *out++ = '-';
    out = std::to_chars(out, text + sizeof text, whole).ptr;
    if (hundredths != 0) {
        *out++ = decimalSeparator;
        *out++ = static_cast<char>('0' + hundredths / 10);
        // 90 hundredths print as 9, while 5 print as 05.
        if (hundredths % 10 != 0)
            *out++ = static_cast<char>('0' + hundredths % 10);
    }
    return std::string(text, out);
}
