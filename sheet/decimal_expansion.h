#pragma once

#include "sheet/extended.h"

#include <cstdint>

// A positive finite extended value written with 18 significant digits: the exact binary value
// rounded to nearest, ties to even. The value is Digits × 10^(Exponent − 17), where
// 10^17 ≤ Digits < 10^18, so Exponent is the power of ten of the first digit.
// Example: 41.464322 as a double is 41.46432200000000278..., giving Digits 414643220000000028
// and Exponent 1; 1e-5L gives Digits 100000000000000000 and Exponent -5.
struct TDecimalExpansion {
    std::uint64_t Digits;
    int Exponent;
};

TDecimalExpansion ExpandDecimal18(TExtended magnitude);
