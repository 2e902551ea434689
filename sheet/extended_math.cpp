#include "sheet/extended_math.h"

#include "sheet/errors.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void ThrowDivisionByZero()
{
    throw TArithmeticError("Floating point division by zero");
}

[[noreturn]] void ThrowInvalidOperation()
{
    throw TArithmeticError("Invalid floating point operation");
}

[[noreturn]] void ThrowOverflow()
{
    throw TArithmeticError("Floating point overflow");
}

constexpr TExtended Infinity = std::numeric_limits<TExtended>::infinity();
constexpr TExtended NotANumber = std::numeric_limits<TExtended>::quiet_NaN();

// DBL_MAX plus half its ulp (2^1024 − 2^970): the first value that rounds to infinity, since
// DBL_MAX's last bit is odd and the tie goes away from it. It is exact in 64 bits.
constexpr TExtended DoubleOverflowThreshold = 0x1.fffffffffffff8p+1023L;

// ln of the largest power the library computes; beyond it the power is refused. The same
// bound the other way flushes to zero.
constexpr TExtended PowerLogLimit = 709.78125L;

TExtended FromFinite(TExtended left, TExtended right, TExtended result)
{
    if (std::isinf(result) && std::isfinite(left) && std::isfinite(right))
        ThrowOverflow();
    return result;
}

} // namespace

TExtended CheckedAdd(TExtended left, TExtended right)
{
    if (std::isinf(left) && std::isinf(right) && std::signbit(left) != std::signbit(right))
        ThrowInvalidOperation();
    return FromFinite(left, right, left + right);
}

TExtended CheckedSubtract(TExtended left, TExtended right)
{
    if (std::isinf(left) && std::isinf(right) && std::signbit(left) == std::signbit(right))
        ThrowInvalidOperation();
    return FromFinite(left, right, left - right);
}

TExtended CheckedMultiply(TExtended left, TExtended right)
{
    if ((std::isinf(left) && right == 0) || (left == 0 && std::isinf(right)))
        ThrowInvalidOperation();
    return FromFinite(left, right, left * right);
}

TExtended CheckedDivide(TExtended left, TExtended right)
{
    if (std::isnan(left) || std::isnan(right))
        return NotANumber;
    if (right == 0) {
        if (left == 0)
            ThrowInvalidOperation();
        if (std::isfinite(left))
            ThrowDivisionByZero();
        // Never divide by zero here: the sanitizers treat it as undefined.
        return std::signbit(left) == std::signbit(right) ? Infinity : -Infinity;
    }
    if (std::isinf(left) && std::isinf(right))
        ThrowInvalidOperation();
    return FromFinite(left, right, left / right);
}

double RoundToDouble(TExtended value)
{
    // Checked before the cast: converting a value beyond the double range is undefined.
    if (std::isfinite(value) && std::fabs(value) >= DoubleOverflowThreshold)
        ThrowOverflow();
    return static_cast<double>(value);
}

TLibraryResult LibraryPower(double base, double exponent)
{
    if (base < 0 && std::trunc(exponent) != exponent)
        return { NotANumber, "pow: DOMAIN error" };
    const TExtended logOfPower = exponent * std::log(std::fabs(static_cast<TExtended>(base)));
    if (logOfPower >= PowerLogLimit)
        return { Infinity, "pow: OVERFLOW error" };
    if (logOfPower <= -PowerLogLimit)
        return { 0, nullptr };
    return { std::pow(static_cast<TExtended>(base), static_cast<TExtended>(exponent)), nullptr };
}

TLibraryResult LibrarySquareRoot(double value)
{
    if (value < 0)
        return { NotANumber, "sqrt: DOMAIN error" };
    return { std::sqrt(static_cast<TExtended>(value)), nullptr };
}
