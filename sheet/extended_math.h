#pragma once

#include "sheet/extended.h"

// Extended arithmetic with the three faults the calculations treat as errors, detected by
// looking at the operands and the result of each operation rather than at the FPU's sticky
// flags, which the optimiser may move:
// - a finite non-zero value divided by zero: TArithmeticError "Floating point division by zero";
// - 0 / 0, inf × 0, inf − inf, inf / inf: "Invalid floating point operation";
// - finite operands whose result is too large: "Floating point overflow".
// A NaN operand gives NaN without an error, and an infinite operand is no overflow:
// Multiply(inf, 2) is inf, Divide(inf, 0) is inf, Divide(1, 0) throws.
TExtended CheckedAdd(TExtended left, TExtended right);
TExtended CheckedSubtract(TExtended left, TExtended right);
TExtended CheckedMultiply(TExtended left, TExtended right);
TExtended CheckedDivide(TExtended left, TExtended right);

// Rounds to nearest double. A finite value whose rounded double would be infinite throws
// "Floating point overflow"; one just above DBL_MAX that rounds down to it does not, and a
// value below the double range becomes a subnormal or zero. NaN and infinity pass through.
double RoundToDouble(TExtended value);

// What the maths library hands back: its value, and the report it raises on the way
// ("pow: DOMAIN error"), nullptr when it has none. The caller shows the report and goes on.
struct TLibraryResult {
    TExtended Value;
    const char *Report;
};

// base^exponent for exponent > 0, as the library's power function does it: a negative base
// with a fractional exponent is a domain error (NaN); when exponent × ln|base| is 709.78125 or
// more the power is refused as an overflow (+inf), when it is −709.78125 or less it is 0.
// LibraryPower(-3, 2) is 9; −0 is not negative.
TLibraryResult LibraryPower(double base, double exponent);

// sqrtl, with a value below zero a domain error (NaN); sqrt(−0) is −0 without a report.
TLibraryResult LibrarySquareRoot(double value);
