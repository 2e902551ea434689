#include "sheet/errors.h"
#include "sheet/number_format.h"
#include "sheet/number_parse.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

// Rows are written for a full-stop sheet; on a comma sheet '.' and ',' trade places, so ","
// in a row always stands for the separator the sheet does not use.
std::string Localised(std::string text, char separator)
{
    if (separator == ',')
        for (char &c : text)
            c = c == '.' ? ',' : c == ',' ? '.' : c;
    return text;
}

class ParseNumberTest : public testing::TestWithParam<char> {
protected:
    double Parse(const std::string &row) const
    {
        return ParseDecimalNumber(Localised(row, GetParam()), GetParam());
    }
};

struct TReading {
    const char *Text;
    double Value;
};

TEST_P(ParseNumberTest, ReadsEveryFormTheGrammarAllows)
{
    const TReading readings[] = {
        { "7", 7 },
        { "035.50", 35.5 },
        { "  +5  ", 5 },
        { "5.", 5 },
        { ".5", 0.5 },
        { ".", 0 },
        { " . ", 0 },
        { "-.", -0.0 },
        { "-0", -0.0 },
        { "12.5", 12.5 },
        { "1e3", 1000 },
        { "1E+3", 1000 },
        { "2.5e-3", 0.0025 },
        { "1E", 1 },
        { "1E+", 1 },
        { "1E-", 1 },
        { "1e0000000005", 1e5 },
        { "0e4999", 0 },
        { "1e-400", 0 },
        { "1e-999", 0 },
        { "-1e-400", -0.0 },
        { "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min() },
        // Above the largest double, but rounding down to it.
        { "1.7976931348623158e308", std::numeric_limits<double>::max() },
        // Read in extended and then rounded to double: one ulp above the nearest double.
        { ".338084519", std::nextafter(0.338084519, 1.0) },
    };
    for (const TReading &reading : readings) {
        SCOPED_TRACE(reading.Text);
        const double value = Parse(reading.Text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(reading.Value))
            << value;
    }
}

TEST_P(ParseNumberTest, RejectsEverythingElseNamingTheWholeText)
{
    const char *const texts[] = { "", " ", "-", "+", "E5", "e", "--1", "+-1", "1 2", "\t1", "1\t",
        "1 e5", "1e 5", "1e+-5", "1.2.3", "12,5", "1,", "0x10", "inf", "nan", "1e5000", "١",
        // Extended overflow, not the double overflow: 10^4999 and 10^4933 are past its range.
        "1e4999", "2e4932" };
    for (const char *row : texts) {
        const std::string text = Localised(row, GetParam());
        SCOPED_TRACE(text);
        try {
            Parse(row);
            ADD_FAILURE() << "read without error";
        } catch (const TConvertError &error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST_P(ParseNumberTest, ReportsOverflowOnlyWhenTheDoubleWouldBeInfinite)
{
    for (const char *row : { "1e400", "1e500", "1e999", "-1e400", "1.8e308", "1e4932" }) {
        SCOPED_TRACE(row);
        try {
            Parse(row);
            ADD_FAILURE() << "read without error";
        } catch (const TArithmeticError &error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
    }
}

TEST_P(ParseNumberTest, KeepsTheRangeOfVeryLongMantissas)
{
    // 4940 fraction digits: the power of ten alone is past the extended range.
    const std::string tiny = "0." + std::string(10, '0') + std::string(4930, '1');
    EXPECT_NEAR(Parse(tiny) / 1.111111111111111e-11, 1, 1e-15);
    EXPECT_THROW(Parse(std::string(5000, '9')), TConvertError);
}

// With at most 19 digits and a power of ten up to 10^27 both operands are exact, so the
// extended result is the correctly rounded decimal value that from_chars reads.
TEST_P(ParseNumberTest, MatchesAnExactReadingRoundedToDouble)
{
    std::mt19937_64 random(20261222);
    for (int i = 0; i < 20000; ++i) {
        std::string row;
        const int digits = 1 + static_cast<int>(random() % 19);
        for (int d = 0; d < digits; ++d)
            row += static_cast<char>('0' + random() % 10);
        const std::size_t point = random() % (row.size() + 1);
        row.insert(point, ".");
        const int fraction = static_cast<int>(row.size() - point - 1);
        const int exponent = static_cast<int>(random() % 55) - 27 + fraction;
        row += "e" + std::to_string(exponent);

        long double exact = 0;
        std::from_chars(row.data(), row.data() + row.size(), exact);
        SCOPED_TRACE(row);
        EXPECT_EQ(Parse(row), static_cast<double>(exact));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, ParseNumberTest, testing::Values('.', ','));

TEST(ParseInteger, ReadsTheElementCountsAndRejectsOtherTexts)
{
    for (int count = 1; count <= 4; ++count)
        EXPECT_EQ(ParseIntegerNumber(std::to_string(count)), count);
    for (const char *text : { "", " 1", "1 ", "x", "1.0", "99999999999" }) {
        SCOPED_TRACE(text);
        try {
            ParseIntegerNumber(text);
            ADD_FAILURE() << "read without error";
        } catch (const TConvertError &error) {
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// The window's toolkit sets LC_NUMERIC from the user's environment; nothing may change then.
TEST(Conversions, IgnoreTheProcessLocale)
{
    const auto convertAll = [] {
        std::string all;
        for (char separator : { '.', ',' }) {
            for (const char *row : { "12.5", "1e300", "1e-310", "0.000123" })
                all += FormatGeneralNumber(
                           ParseDecimalNumber(Localised(row, separator), separator), separator) +
                    ' ';
            for (long double value : { 41.464322L, -0.006L, 1e4000L, 1e-4000L })
                all += FormatGeneralNumber(value, separator) + ' ' +
                    FormatResultNumber(value, separator) + ' ';
        }
        return all;
    };
    const std::string before = convertAll();
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    const std::string after = convertAll();
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(after, before);
}

} // namespace
