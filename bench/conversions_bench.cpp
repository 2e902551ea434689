/*
 * Times the sheet's number parser and formatters next to std::from_chars and std::to_chars on the
 * same figures. One benchmark iteration runs through a whole table, so a reported time covers
 * twelve conversions, not one. Results pass through DoNotOptimize, without which the compiler
 * could drop the work being measured.
 */
#include "sheet/number_format.h"
#include "sheet/number_parse.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

namespace {

// Texts and figures as the sheet holds them: typed entries, defaults and calculated results.
constexpr std::array<std::string_view, 12> Texts = { "50", "30", "0.35", "41.464322", "36.9",
    "1234.5", "0.00025", "1E-5", "26.18", "9.999", "2.5", "125" };

// In the order of Texts, but with 26.179 where the text is 26.18, so that two decimals make it
// round up.
constexpr std::array<double, 12> Values = { 50, 30, 0.35, 41.464322, 36.9, 1234.5, 0.00025, 1e-5,
    26.179, 9.999, 2.5, 125 };

void ParseNumber(benchmark::State &state)
{
    for (auto _ : state)
        for (std::string_view text : Texts)
            benchmark::DoNotOptimize(ParseDecimalNumber(text, '.'));
}
BENCHMARK(ParseNumber);

void FromCharsDouble(benchmark::State &state)
{
    for (auto _ : state)
        for (std::string_view text : Texts) {
            // from_chars leaves value alone when it fails, so it needs a start value before it is
            // read below.
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
}
BENCHMARK(FromCharsDouble);

void FormatGeneral(benchmark::State &state)
{
    for (auto _ : state)
        for (double value : Values)
            benchmark::DoNotOptimize(FormatGeneralNumber(value, '.'));
}
BENCHMARK(FormatGeneral);

void FormatResult(benchmark::State &state)
{
    for (auto _ : state)
        for (double value : Values)
            benchmark::DoNotOptimize(FormatResultNumber(value, '.'));
}
BENCHMARK(FormatResult);

// The standard library writing the same values with the same precision: "%.15g" and "%.2f",
// and the exact 18-digit expansion the formatters start from.
template<typename T> void WriteAll(benchmark::State &state, std::chars_format format, int precision)
{
    // Ample for these calls: the longest output, 17 decimals in scientific form, takes 23
    // characters, as in "4.14643220000000000e+01".
    char text[64];
    for (auto _ : state)
        for (double value : Values) {
            auto written =
                std::to_chars(text, text + sizeof text, static_cast<T>(value), format, precision);
            // This keeps only the end pointer alive; ClobberMemory then makes the compiler treat
            // the characters in text as read.
            benchmark::DoNotOptimize(written.ptr);
            benchmark::ClobberMemory();
        }
}

void ToCharsDouble(benchmark::State &state, std::chars_format format, int precision)
{
    WriteAll<double>(state, format, precision);
}
BENCHMARK_CAPTURE(ToCharsDouble, General15, std::chars_format::general, 15);
BENCHMARK_CAPTURE(ToCharsDouble, Fixed2, std::chars_format::fixed, 2);

void ToCharsExtended(benchmark::State &state, std::chars_format format, int precision)
{
    WriteAll<long double>(state, format, precision);
}
// Scientific precision counts the digits after the point, so 17 gives 18 significant digits; for
// the general format above, 15 is the significant digits themselves.
BENCHMARK_CAPTURE(ToCharsExtended, Scientific17, std::chars_format::scientific, 17);

} // namespace
