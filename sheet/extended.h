#pragma once

#include <limits>

// The formulas and conversions compute in x87 extended precision; on a platform without it
// every figure would differ in its last digits, so refuse to build there.
using TExtended = long double;
static_assert(std::numeric_limits<TExtended>::digits == 64,
    "Ventora needs long double with a 64-bit significand (x86-64)");
