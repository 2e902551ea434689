#include "construction/driver_sizes.h"

#include <array>

namespace {

// The frame is the nominal size. The cut-outs and depths are the middle of what car subwoofers'
// data sheets give for each size, rounded to the millimetre: cut-outs of 7.1–7.3″, 9.1–9.3″
// and 11.0–11.2″ (7.2″ = 182.9, 9.2″ = 233.7, 11.1″ = 281.9 mm), depths of 3.5–4.5″, 4.5–5.5″
// and 5.5–6.5″ (4″ = 101.6, 5″ = 127, 6″ = 152.4 mm). A default only: the user's own driver's
// figures go in the window.
constexpr std::array<TDriverSize, 3> Sizes { {
    { 8 * 25.4, 183, 102 },
    { 10 * 25.4, 234, 127 },
    { 12 * 25.4, 282, 152 },
} };

} // namespace

TDriverSize DriverSizeFor(int sizeIndex)
{
    if (sizeIndex < 0 || sizeIndex >= static_cast<int>(Sizes.size()))
        sizeIndex = 1;
    return Sizes[static_cast<std::size_t>(sizeIndex)];
}
