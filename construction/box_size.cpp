/*
 * Turns inner sizes into outer sizes and litres, and solves for the inside that holds a given
 * volume. GoldenInnerSize takes the material in each direction from OuterSize, so both count the
 * walls alike, subtracts it from each fixed outer side, and shares the remaining volume among the
 * free sides by their weights.
 */
#include "construction/box_size.h"

#include <array>
#include <cmath>

namespace {

constexpr double CubicMillimetresPerLitre = 1e6;

} // namespace

double VolumeLitres(const TBoxSize &size)
{
    return size.Width * size.Height * size.Depth / CubicMillimetresPerLitre;
}

TBoxSize OuterSize(const TBoxSize &inner, const TWalls &walls)
{
    const double sides = 2 * walls.Thickness;
    const double frontAndBack = sides + (walls.DoubleBaffle ? walls.Thickness : 0);
    return { inner.Width + sides, inner.Height + sides, inner.Depth + frontAndBack };
}

TInnerSizing GoldenInnerSize(
    double volume, const TOuterLimits &outer, const TWalls &walls, const TUnitChoice &units)
{
    struct TAxis {
        const char *Name;
        std::optional<double> Outer;
        double Walls; // mm of material across this direction
        double Weight; // its golden proportion
        // Points into the sizing being returned, so filling an axis fills the result.
        double *Inner;
    };
    TInnerSizing sizing;
    // The outside of an empty inside is nothing but material: 18 mm walls with a double baffle
    // give 36, 36 and 54 mm.
    const TBoxSize allWalls = OuterSize({}, walls);
    const std::array<TAxis, 3> axes { {
        { "width", outer.Width, allWalls.Width, GoldenWidth, &sizing.Inner.Width },
        { "height", outer.Height, allWalls.Height, GoldenHeight, &sizing.Inner.Height },
        { "depth", outer.Depth, allWalls.Depth, GoldenDepth, &sizing.Inner.Depth },
    } };

    double remaining = volume * CubicMillimetresPerLitre; // what the free directions must hold
    double freeWeights = 1;
    int freeCount = 0;
    for (const TAxis &axis : axes) {
        if (!axis.Outer) {
            freeWeights *= axis.Weight;
            ++freeCount;
            continue;
        }
        const double inner = *axis.Outer - axis.Walls;
        // Written as a negation so that a NaN is refused as well as zero and negative room.
        if (!(inner > 0)) {
            sizing.Problem = "An outer " + std::string(axis.Name) + " of " +
                LengthText(*axis.Outer, units, 0) + " leaves no room inside walls of " +
                LengthText(axis.Walls, units, 0) + " in all";
            return sizing;
        }
        *axis.Inner = inner;
        remaining /= inner;
    }
    // Has to come before the root below, which divides by freeCount.
    if (freeCount == 0) {
        sizing.Problem = "Leave one of the outer width, height and depth free: the volume sets it";
        return sizing;
    }
    // The free sides multiply to freeWeights · scale^freeCount, so this root makes them hold
    // exactly what remains. For 30 l with 300 mm of inner height, 100,000 mm² remain, scale is
    // 316.2, and the inside is 511.7 wide and 195.4 deep.
    const double scale = std::pow(remaining / freeWeights, 1.0 / freeCount);
    for (const TAxis &axis : axes)
        if (!axis.Outer)
            *axis.Inner = axis.Weight * scale;
    return sizing;
}

double BaffleThickness(const TWalls &walls)
{
    return walls.Thickness * (walls.DoubleBaffle ? 2 : 1);
}
