#pragma once

#include "response/unit_texts.h"

#include <optional>
#include <string>

// A box's width, height and depth in mm: width and height are the face the drivers sit on.
struct TBoxSize {
    double Width = 0;
    double Height = 0;
    double Depth = 0;
};

// mm³ to litres.
double VolumeLitres(const TBoxSize &size);

// Depth : height : width of the inside with nothing fixed.
inline constexpr double GoldenDepth = 0.618;
inline constexpr double GoldenHeight = 1;
inline constexpr double GoldenWidth = 1.618;

// Outer dimensions the user fixed (mm), e.g. the trunk's height; the rest follow.
struct TOuterLimits {
    std::optional<double> Width;
    std::optional<double> Height;
    std::optional<double> Depth;
};

// The walls around the inside: one thickness on every side, one more in front for a double
// baffle. Thickness in mm.
struct TWalls {
    double Thickness = 0;
    bool DoubleBaffle = false;
};

TBoxSize OuterSize(const TBoxSize &inner, const TWalls &walls);

// What the front is thick, mm: one thickness, or two with a double baffle.
double BaffleThickness(const TWalls &walls);

struct TInnerSizing {
    TBoxSize Inner; // mm; meaningful when Problem is empty
    std::string Problem; // why no box can be made, in plain words
};

// The inside that holds volume litres: each fixed outer dimension less its walls, the free ones
// in the golden proportions between them. With nothing fixed the inside is 1.618·h × h × 0.618·h,
// h = ∛(V / (1.618 · 0.618)); with the height fixed, w = 1.618·s and d = 0.618·s,
// s = √(V / (h · 1.618 · 0.618)); with two fixed the third is V over their product.
// Example: 31.95 l with nothing fixed is 513.4 × 317.3 × 196.1 mm inside.
// All three fixed is refused: the volume must set one of them. volume > 0, thickness ≥ 0.
// A fixed side within its walls is the Problem, its lengths whole mm in both systems.
TInnerSizing GoldenInnerSize(
    double volume, const TOuterLimits &outer, const TWalls &walls, const TUnitChoice &units);
