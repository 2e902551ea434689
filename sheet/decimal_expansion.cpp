#include "sheet/decimal_expansion.h"

#include "sheet/power_table.h"

#include <charconv>
#include <cstring>

namespace {

__extension__ typedef unsigned __int128 TUInt128;

constexpr std::uint64_t Above18Digits = 1000000000000000000u; // 10^18

// 5^27 is the largest power of five below 2^63, so m × 5^s stays within 128 bits.
constexpr int LargestFivePower = 27;
constexpr auto PowersOfFive = PowerTable<std::uint64_t, 5, LargestFivePower>();

// Below 2^128 an extended value reaches 3.4e38, eighteen digits need at most 10^21 as divisor.
constexpr int LargestTenPower = 21;
constexpr auto PowersOfTen = PowerTable<TUInt128, 10, LargestTenPower>();

TUInt128 RoundedQuotient(TUInt128 numerator, TUInt128 denominator)
{
    TUInt128 quotient = numerator / denominator;
    const TUInt128 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

TUInt128 RoundedShift(TUInt128 value, int shift)
{
    TUInt128 quotient = value >> shift;
    const TUInt128 remainder = value & ((TUInt128(1) << shift) - 1);
    const TUInt128 half = TUInt128(1) << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}

// m × 2^q × 10^s rounded to an integer, ties to even, for the fast range of ExpandDecimal18:
// there m × 2^q lies in [2^-33, 2^128) and the result near 10^18.
TUInt128 ScaledRounded(std::uint64_t m, int q, int s)
{
    if (s >= 0) {
        // m × 5^s × 2^(q+s); q + s is at most -3 because m alone is at least 2^63.
        const TUInt128 product = TUInt128(m) * PowersOfFive[static_cast<std::size_t>(s)];
        return RoundedShift(product, -(q + s));
    }
    const TUInt128 power = PowersOfTen[static_cast<std::size_t>(-s)];
    if (q >= 0)
        return RoundedQuotient(TUInt128(m) << q, power);
    return RoundedQuotient(m, power << -q);
}

// The standard library's own expansion: exact everywhere, but several times slower.
TDecimalExpansion ExpandThroughToChars(TExtended magnitude)
{
    char text[40];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    // "d.ddddddddddddddddde±x..."
    std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
    for (const char *c = text + 2; c != text + 19; ++c)
        digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
    const char *exponentStart = text + 20 + (text[20] == '+' ? 1 : 0);
    int exponent = 0;
    std::from_chars(exponentStart, written.ptr, exponent);
    return { digits, exponent };
}

} // namespace

TDecimalExpansion ExpandDecimal18(TExtended magnitude)
{
    // x87 layout: the 64-bit significand with its explicit leading bit, then the biased exponent.
    std::uint64_t m = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&m, &magnitude, sizeof m);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&magnitude) + sizeof m,
        sizeof signAndExponent);
    const int biasedExponent = signAndExponent & 0x7fff;
    const int binaryExponent = biasedExponent - 16383; // magnitude in [2^b, 2^(b+1))

    // floor(b × log10 2) for |b| < 1650; the true decimal exponent is this or one more.
    int exponent = (binaryExponent * 78913) >> 18;
    // Denormals (no leading bit) and far exponents take the slow road.
    if ((m >> 63) == 0 || exponent < 17 - LargestFivePower || binaryExponent > 127)
        return ExpandThroughToChars(magnitude);

    const int q = binaryExponent - 63; // magnitude = m × 2^q
    TUInt128 digits = ScaledRounded(m, q, 17 - exponent);
    // One exponent too low, or rounded up to 10^18: one digit less of scale gives the same
    // value in both cases (10^18 − ½ ≤ x means 10^17 − 0.05 ≤ x / 10).
    if (digits >= Above18Digits) {
        ++exponent;
        digits = ScaledRounded(m, q, 17 - exponent);
    }
    return { static_cast<std::uint64_t>(digits), exponent };
}
