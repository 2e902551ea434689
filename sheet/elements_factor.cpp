#include "sheet/elements_factor.h"

namespace {

// Evaluated in double, as the factors always were: each is one ulp above the double nearest
// to the decimal product.
constexpr double TwoDriverFactor = 1.85;
constexpr double ThreeDriverFactor = 1.85 * 1.425;
constexpr double FourDriverFactor = 1.85 * 1.85;
static_assert(ThreeDriverFactor == 2.6362500000000004);
static_assert(FourDriverFactor == 3.4225000000000003);

} // namespace

double ElementsFactor(std::string_view elementsText)
{
    if (elementsText == "2")
        return TwoDriverFactor;
    if (elementsText == "3")
        return ThreeDriverFactor;
    if (elementsText == "4")
        return FourDriverFactor;
    return 1;
}
