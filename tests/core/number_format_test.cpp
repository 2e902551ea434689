/*
 * Checks the two number formats and the 18-digit decimal expansion, first against fixed tables and
 * then against random values. The random tests compare with digits from std::to_chars, which
 * rounds once, while the formats round the expansion a second time; values where that can matter
 * are recognised and skipped. The last test sends formatted text back through the parser to show
 * that formatting is stable. Format tests run for both separators, with expected texts written
 * with a full stop and converted before comparison.
 */
#include "sheet/decimal_expansion.h"
#include "sheet/number_format.h"
#include "sheet/number_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Localised(std::string text, char separator)
{
    for (char &c : text)
        if (c == '.')
            c = separator;
    return text;
}

struct TFormatting {
    // A literal without L is rounded to double before it is widened, so 2.675 here is the double
    // just below it. Adding or dropping an L can change the expected text.
    long double Value;
    const char *Text;
};

class FormatTest : public testing::TestWithParam<char> {
protected:
    // The rows come in by reference with a deduced type, so an array keeps its length and can be
    // walked by the range loop.
    void ExpectAll(std::string (*format)(long double, char), const auto &rows) const
    {
        for (const TFormatting &row : rows) {
            SCOPED_TRACE(row.Text);
            EXPECT_EQ(format(row.Value, GetParam()), Localised(row.Text, GetParam()));
        }
    }
};

constexpr long double Nan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double Infinity = std::numeric_limits<long double>::infinity();

TEST_P(FormatTest, GeneralFormat)
{
    // The rows for the largest and smallest long double assume the 80-bit extended type; with
    // another long double their digits would differ. Fixed notation starts at 0.0001 and ends
    // below 10^15, and NAN, INF and zero carry no sign.
    const TFormatting rows[] = {
        { 35.5, "35.5" },
        { 1000, "1000" },
        { 0.00001, "1E-5" },
        { -0.0L, "0" },
        { 7, "7" },
        { -12.5, "-12.5" },
        { 41.464322, "41.464322" },
        { 0.1, "0.1" },
        { 1 / 3.0L, "0.333333333333333" },
        { -2 / 3.0L, "-0.666666666666667" },
        { 0.0001, "0.0001" },
        { 0.00009, "9E-5" },
        { 0.001234, "0.001234" },
        { 123456789012345, "123456789012345" },
        { 1234567890123456, "1.23456789012346E15" },
        { 1e15, "1E15" },
        // Fixed or scientific is judged after the rounding to 15 digits.
        { 0.00009999999999999999, "0.0001" },
        { 0.0000999999999999999, "9.99999999999999E-5" },
        { 999999999999999.9, "1E15" },
        // The 18-digit expansion rounds first: ...4449999... becomes ...445, then ...45.
        { 1.2345678901234449999999L, "1.23456789012345" },
        // Halves go away from zero, never to even.
        { 1000000000000005, "1.00000000000001E15" },
        { 100000000000002.5L, "100000000000003" },
        { 1.5e300, "1.5E300" },
        { -2.5e-300, "-2.5E-300" },
        { std::numeric_limits<double>::max(), "1.79769313486232E308" },
        { std::numeric_limits<long double>::max(), "1.18973149535723E4932" },
        { std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951" },
        { Nan, "NAN" },
        { -Nan, "NAN" },
        { Infinity, "INF" },
        { -Infinity, "INF" },
    };
    ExpectAll(FormatGeneralNumber, rows);
}

TEST_P(FormatTest, ResultPattern)
{
    // Trailing zeros go, and the separator with them: 9.999 rounds to 10.00 and is written "10".
    // The sign is judged after rounding, so -0.003 becomes "0" but -0.006 becomes "-0.01". From
    // 10^18 on the general format takes over.
    const TFormatting rows[] = {
        { 41.464322, "41.46" },
        { 36.901275, "36.9" },
        { 9.999, "10" },
        { 0.004, "0" },
        { -0.003, "0" },
        { 0.0004, "0" },
        { -0.006, "-0.01" },
        { 26.179, "26.18" },
        { 50.2, "50.2" },
        { 2, "2" },
        { 0.05, "0.05" },
        { -0.0L, "0" },
        { 1e-4000L, "0" },
        { 0.125L, "0.13" },
        { -0.125L, "-0.13" },
        // The double below 2.675 expands to 2.67499999999999982: no second rounding up.
        { 2.675, "2.67" },
        // ...but 1.00499999999999999990L expands to 1.00500000000000000 and goes up.
        { 1.004999999999999999L, "1.01" },
        // At 18 digits nothing is left for the second rounding; the expansion ties to even.
        { 123456789012345678.5L, "123456789012345678" },
        { 123456789012345677.5L, "123456789012345678" },
        // The limit is judged on the value: this one is below 10^18 before its rounding.
        { 999999999999999999.75L, "1000000000000000000" },
        { 1e18L, "1E18" },
        { -2.5e30L, "-2.5E30" },
        { Nan, "NAN" },
        { -Infinity, "INF" },
    };
    ExpectAll(FormatResultNumber, rows);
}

// The standard library's route to the same digits: printf's exact expansion through to_chars.
std::string StandardExpansion(long double value)
{
    char text[40];
    // Precision 17 means 17 digits after the first, 18 in all, the same count as the expansion
    // under test.
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
    return std::string(text, end);
}

// Its 16th to 18th digits are exactly 500: only there do one rounding and two differ.
bool IsDoubleRoundingTie(const std::string &expansion, std::size_t firstDropped)
{
    // Takes out the point at index 1, so the text must have no sign; callers pass the absolute
    // value.
    std::string digits = expansion.substr(0, 1) + expansion.substr(2, 17);
    // firstDropped is the index of the first digit that rounding removes. An index past the 18
    // digits means nothing is removed, so there is no tie.
    return firstDropped < digits.size() && digits[firstDropped] == '5' &&
        digits.find_first_not_of('0', firstDropped + 1) == std::string::npos;
}

// Random magnitudes from 1e-4951 to 1e4932, the fast range of the expansion well covered.
long double RandomExtended(std::mt19937_64 &random)
{
    // Setting the top bit gives a full 64-bit significand, so the value lies between
    // 2^binaryExponent and twice that.
    const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
    // One value in four is spread from 2^-16400, which is subnormal, up to about 2^16300; the
    // others stay between 2^-50 and 2^150.
    const int binaryExponent = random() % 4 == 0 ? static_cast<int>(random() % 32700) - 16400
                                                 : static_cast<int>(random() % 200) - 50;
    return std::ldexp(static_cast<long double>(significand), binaryExponent - 63);
}

TEST(DecimalExpansion, AgreesWithTheStandardLibraryOverTheWholeRange)
{
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(4932);
    for (int i = 0; i < 100000; ++i) {
        const long double value = RandomExtended(random);
        const TDecimalExpansion expansion = ExpandDecimal18(value);
        const std::string digits = std::to_string(expansion.Digits);
        // Rebuilds the to_chars spelling, which pads the exponent to two digits: 5 becomes "e+05".
        // Digits must hold exactly 18 digits, or the texts differ in length.
        const std::string mine = digits.substr(0, 1) + "." + digits.substr(1) + "e" +
            (expansion.Exponent < 0 ? "-" : "+") + (std::abs(expansion.Exponent) < 10 ? "0" : "") +
            std::to_string(std::abs(expansion.Exponent));
        ASSERT_EQ(mine, StandardExpansion(value));
    }
}

// The general format is printf's "%.15g" up to the spelling of the exponent, except where the
// 18-digit expansion leaves an exact half for the second rounding.
std::string GeneralThroughToChars(long double value, char separator)
{
    // to_chars would write "-0" for a negative zero, while the format under test drops that sign.
    if (value == 0)
        return "0";
    char text[48];
    char *end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    std::string result(text, end);
    const std::size_t e = result.find('e');
    if (e != std::string::npos) {
        int exponent = 0;
        std::from_chars(result.data() + e + (result[e + 1] == '+' ? 2 : 1), end, exponent);
        result = result.substr(0, e) + "E" + std::to_string(exponent);
    }
    return Localised(result, separator);
}

TEST_P(FormatTest, GeneralFormatMatchesAnIndependentRoute)
{
    std::mt19937_64 random(15);
    for (int i = 0; i < 20000; ++i) {
        // Half of the values are raw bit patterns of doubles. The shift clears the sign bit, but
        // infinities and NaNs can still come up.
        const long double value =
            random() % 2 == 0 ? RandomExtended(random) : std::bit_cast<double>(random() >> 1);
        // The finite test must come first, since the text of an infinity has no digits to take
        // apart. Index 15 is the 16th digit, the first one beyond the 15 kept.
        if (!std::isfinite(value) || IsDoubleRoundingTie(StandardExpansion(std::fabs(value)), 15))
            continue;
        const long double signedValue = i % 3 == 0 ? -value : value;
        ASSERT_EQ(FormatGeneralNumber(signedValue, GetParam()),
            GeneralThroughToChars(signedValue, GetParam()));
    }
}

TEST_P(FormatTest, ResultsHaveAtMostTwoDecimalsWithoutATrailingZero)
{
    std::mt19937_64 random(2);
    for (int i = 0; i < 20000; ++i) {
        // Up to 10^15 a double resolves its hundredths, so printf's "%.2f" is a reference too.
        const double value =
            std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 64) - 70) *
            (i % 2 == 0 ? 1 : -1);
        const std::string text = FormatResultNumber(value, GetParam());
        SCOPED_TRACE(text);
        const std::size_t separator = text.find(GetParam());
        // Without a separator a final zero belongs to the number, as in "10", so the check applies
        // to decimals only.
        if (separator != std::string::npos) {
            EXPECT_LE(text.size() - separator - 1, 2u);
            EXPECT_NE(text.back(), '0');
        }

        const std::string expansion = StandardExpansion(std::fabs(value));
        int exponent = 0;
        // The sign of the exponent is at index 20, after the first digit, the point, 17 digits and
        // the "e". from_chars accepts a minus but not a plus, so a plus is stepped over.
        const char *exponentStart = expansion.data() + (expansion[20] == '+' ? 21 : 20);
        std::from_chars(exponentStart, expansion.data() + expansion.size(), exponent);
        // exponent + 1 digits stand before the point and two after it, so the first dropped one
        // has index exponent + 3: 12.345 has exponent 1 and drops index 4, the 5. Below 0.001 the
        // sum is negative and wraps to a huge index, which counts as no tie.
        if (IsDoubleRoundingTie(expansion, static_cast<std::size_t>(exponent + 3)))
            continue;
        char fixed[48];
        std::string reference(fixed,
            std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed, 2).ptr);
        // The reference has two decimals at this point, so the loop stops at the full stop at the
        // latest and 100.00 keeps the zeros of its whole part.
        while (reference.back() == '0')
            reference.pop_back();
        if (reference.back() == '.')
            reference.pop_back();
        // Small negatives such as -0.003 arrive here as "-0".
        if (reference == "-0")
            reference = "0";
        EXPECT_EQ(text, Localised(reference, GetParam()));
    }
}

TEST_P(FormatTest, NormalisingTwiceEqualsOnce)
{
    const char separator = GetParam();
    const auto normalise = [separator](const std::string &text) {
        return FormatGeneralNumber(ParseDecimalNumber(text, separator), separator);
    };
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Below the top of the double range, where 15 digits may round past the largest double.
        const double value = std::ldexp(static_cast<double>(random() >> 11),
                                 static_cast<int>(random() % 2000) - 1100) *
            (i % 2 == 0 ? 1 : -1);
        char shortest[32];
        // Starts from the shortest text that reads back as the same double, often 16 or 17 digits,
        // so the first pass has something to round.
        const std::string text = Localised(
            std::string(shortest, std::to_chars(shortest, shortest + sizeof shortest, value).ptr),
            separator);
        SCOPED_TRACE(text);
        const std::string once = normalise(text);
        // The first pass leaves at most 15 digits, and a double in its normal range gives back
        // that many unchanged.
        EXPECT_EQ(normalise(once), once);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatTest, testing::Values('.', ','));

} // namespace
