/*
 * Checks the arithmetic layer that decides which floating point results are faults. The Checked
 * operations and RoundToDouble throw TArithmeticError, while LibraryPower and LibrarySquareRoot
 * return a value together with a report text and leave the reaction to the caller. Both tables are
 * run by a loop that compares results through ExpectSame, since NaN and infinity are legitimate
 * outcomes here.
 */
#include "sheet/errors.h"
#include "sheet/extended_math.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr TExtended Inf = std::numeric_limits<TExtended>::infinity();
constexpr TExtended NaN = std::numeric_limits<TExtended>::quiet_NaN();
constexpr TExtended Max = std::numeric_limits<TExtended>::max();

using TOperation = TExtended (*)(TExtended, TExtended);

// A row expects either an error text or a result. Result is read only when Error is nullptr, so
// the fault rows leave it at its default.
struct TOperationCase {
    const char *Name;
    TOperation Operation;
    TExtended Left;
    TExtended Right;
    const char *Error; // nullptr: Result comes back
    TExtended Result = 0;
};

// The operands decide between fault and value. A finite number over zero is a division by zero, 0
// / 0 is invalid, and infinity over zero is simply infinity. Underflow goes quietly to zero.
const TOperationCase OperationCases[] = {
    { "1 / 0", CheckedDivide, 1, 0, "Floating point division by zero" },
    { "-1 / -0", CheckedDivide, -1, -0.0L, "Floating point division by zero" },
    { "0 / 0", CheckedDivide, 0, -0.0L, "Invalid floating point operation" },
    { "inf / inf", CheckedDivide, Inf, -Inf, "Invalid floating point operation" },
    { "inf * 0", CheckedMultiply, -Inf, 0, "Invalid floating point operation" },
    { "0 * inf", CheckedMultiply, 0, Inf, "Invalid floating point operation" },
    { "inf - inf", CheckedSubtract, Inf, Inf, "Invalid floating point operation" },
    { "inf + -inf", CheckedAdd, Inf, -Inf, "Invalid floating point operation" },
    { "max * 2", CheckedMultiply, Max, 2, "Floating point overflow" },
    { "max + max", CheckedAdd, Max, Max, "Floating point overflow" },
    { "-max - max", CheckedSubtract, -Max, Max, "Floating point overflow" },
    { "max / 0.5", CheckedDivide, Max, 0.5L, "Floating point overflow" },
    // An infinite operand is carried, not an overflow.
    { "inf * 2", CheckedMultiply, Inf, 2, nullptr, Inf },
    { "inf / 0", CheckedDivide, Inf, 0, nullptr, Inf },
    { "-inf / 0", CheckedDivide, -Inf, 0, nullptr, -Inf },
    { "inf + inf", CheckedAdd, Inf, Inf, nullptr, Inf },
    { "1 / inf", CheckedDivide, 1, Inf, nullptr, 0 },
    { "underflow", CheckedMultiply, LDBL_MIN, LDBL_MIN, nullptr, 0 },
    // NaN passes through every operation that would otherwise fail.
    { "nan / 0", CheckedDivide, NaN, 0, nullptr, NaN },
    { "inf / nan", CheckedDivide, Inf, NaN, nullptr, NaN },
    { "nan * inf", CheckedMultiply, NaN, Inf, nullptr, NaN },
    { "nan - inf", CheckedSubtract, NaN, Inf, nullptr, NaN },
    { "max + nan", CheckedAdd, Max, NaN, nullptr, NaN },
};

void ExpectSame(TExtended actual, TExtended expected)
{
    // NaN compares unequal even to itself, so it needs its own branch. Equality treats 0 and -0 as
    // the same, so the sign of a zero result is not checked.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_EQ(actual, expected);
}

TEST(CheckedArithmetic, RaisesTheThreeFaultsAndNothingElse)
{
    for (const TOperationCase &test : OperationCases) {
        SCOPED_TRACE(test.Name);
        if (test.Error == nullptr) {
            ExpectSame(test.Operation(test.Left, test.Right), test.Result);
            continue;
        }
        // The failure line is reached only if the operation returns. An exception of another type
        // is not caught here and fails the test by escaping.
        try {
            test.Operation(test.Left, test.Right);
            ADD_FAILURE() << "no error";
        } catch (const TArithmeticError &error) {
            EXPECT_STREQ(error.what(), test.Error);
        }
    }
}

TEST(RoundToDouble, OverflowsOnlyWhenTheRoundedDoubleIsInfinite)
{
    // DBL_MAX + 2^970 is the tie that rounds up to infinity; one extended ulp below rounds down.
    const TExtended tie = 0x1.fffffffffffff8p+1023L;
    // DBL_MAX is 2^1024 - 2^971, so the tie lies at 2^1024 - 2^970, halfway to 2^1024. These
    // checks need a long double with more precision and range than double.
    EXPECT_EQ(RoundToDouble(std::nextafter(tie, 0.0L)), DBL_MAX);
    EXPECT_EQ(RoundToDouble(-std::nextafter(tie, 0.0L)), -DBL_MAX);
    EXPECT_THROW(RoundToDouble(tie), TArithmeticError);
    EXPECT_THROW(RoundToDouble(-1e400L), TArithmeticError);

    // Only a finite value that becomes infinite is an overflow; infinity and NaN pass through.
    // Small values raise nothing: 1e-320 survives as a denormal and 1e-400 becomes zero.
    EXPECT_EQ(RoundToDouble(Inf), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(RoundToDouble(NaN)));
    EXPECT_EQ(RoundToDouble(1e-320L), 1e-320);
    EXPECT_EQ(RoundToDouble(1e-400L), 0.0);
    EXPECT_EQ(RoundToDouble(0.1L), 0.1);
}

// What powl gives for the doubles themselves, the reference the checks stand in front of.
TExtended ExtendedPower(double base, double exponent)
{
    // The doubles are widened before the call, so the exponent is the double nearest 0.32 and not
    // the closer value that 0.32L would give.
    return std::pow(static_cast<TExtended>(base), static_cast<TExtended>(exponent));
}

// Result is computed while the table is being built, before the loop sets its trace, so a throwing
// call would end the test without naming its row.
struct TLibraryCase {
    const char *Name;
    TLibraryResult Result;
    TExtended Value;
    const char *Report;
};

// The limit applies to the logarithm, not to the result: 1.3399e154 squared is about 1.795e308,
// still below DBL_MAX, yet it is refused. At the small end 7.465e-155 is squared normally, while
// 7.463e-155 gives zero without a report. A negative base is a domain error with exponent 0.32 but
// not with 2.
TEST(MathLibrary, ReportsDomainAndOverflowBeforeComputing)
{
    // The squares are refused from 2 × ln|x| = 709.78125, |x| = 1.3398004418995e154, and
    // flushed to zero from −709.78125, |x| = 7.4637981055017e-155.
    const TLibraryCase cases[] = {
        { "negative base", LibraryPower(-1, 0.32), NaN, "pow: DOMAIN error" },
        { "negative zero base", LibraryPower(-0.0, 0.32), 0, nullptr },
        { "fractional power", LibraryPower(2, 0.32), ExtendedPower(2, 0.32), nullptr },
        { "negative square", LibraryPower(-3, 2), 9, nullptr },
        { "square below the limit", LibraryPower(-1.3397e154, 2), ExtendedPower(1.3397e154, 2),
            nullptr },
        { "square at the limit", LibraryPower(1.3399e154, 2), Inf, "pow: OVERFLOW error" },
        { "negative square at the limit", LibraryPower(-1.3399e154, 2), Inf,
            "pow: OVERFLOW error" },
        { "tiny square kept", LibraryPower(7.465e-155, 2), ExtendedPower(7.465e-155, 2), nullptr },
        { "tiny square flushed", LibraryPower(-7.463e-155, 2), 0, nullptr },
        { "zero square", LibraryPower(0, 2), 0, nullptr },
        { "nan base", LibraryPower(std::nan(""), 2), NaN, nullptr },
        { "negative root", LibrarySquareRoot(-1e-300), NaN, "sqrt: DOMAIN error" },
        { "negative zero root", LibrarySquareRoot(-0.0), 0, nullptr },
        { "root", LibrarySquareRoot(2), std::sqrt(static_cast<TExtended>(2)), nullptr },
    };
    for (const TLibraryCase &test : cases) {
        SCOPED_TRACE(test.Name);
        ExpectSame(test.Result.Value, test.Value);
        // A std::string cannot be built from nullptr, so a missing report is compared as an empty
        // text. Comparing strings also avoids comparing pointers.
        EXPECT_EQ(std::string(test.Result.Report ? test.Result.Report : ""),
            std::string(test.Report ? test.Report : ""));
    }
}

} // namespace
