#pragma once

#include "construction/box_size.h"

// A slot port along the bottom against the left side wall: Width wide, the gap high, between the
// bottom panel and a wall panel of the material, open through the front baffle. Narrower than the
// inside, its right side is closed by a side wall standing on the bottom, and its top wall covers
// that side wall too; as wide as the inside (WholeWidth) it needs none. When it is too long for
// the depth it turns once up the back (an L): the top wall then stops one gap short of the back
// panel, a rising wall stands on its end, one gap in front of the back, and narrower than the
// inside a rising side wall closes the turn, standing on the side wall, which runs to the back.
// Lengths in mm, measured on the slot's centreline from the baffle's front face.
struct TSlotPort {
    double Width = 0;
    double Height = 0;
    bool WholeWidth = false;
    double EquivalentDiameter = 0; // 2·√(W·H/π), the round port of the same area
    double Length = 0; // to cut, PortToCut's
    double Tuning = 0; // Hz, as cut
    double InsideLength = 0; // Length less the baffle
    bool Folded = false;
    double WallWidth = 0; // of the top and rising walls: Width, plus the side wall's thickness
    double WallLength = 0; // the top wall, from the baffle's inner face
    double RisingWallHeight = 0; // folded: the rising wall, on top of the top one; else 0
    double SideWallLength = 0; // along the bottom, the gap high; 0 with WholeWidth
    double RisingSideWallHeight = 0; // folded and narrower: on the side wall, the gap deep
    double AirLitres = 0; // the slot's air inside the box: W·H·InsideLength
    double WallLitres = 0; // the wall panels' material
    bool FitsAcross = false; // WholeWidth, or room for the side wall beside it
    bool Fits = false; // FitsAcross, one gap of free air beyond its end and above its wall, folded
                       // or not; folded, only with a rising wall of some height
    bool Tunes = false; // false: a slot this size is too small to tune so high, and only the
                        // dimensions above InsideLength hold
};

// A slot this close to the inner width runs the whole of it, mm: what a width typed in tenths of
// a millimetre can tell apart.
inline constexpr double WholeWidthTolerance = 0.05;

// The slot width × gap for tuning Hz in netVolume litres, cut to PortToCut's length: its end
// correction is an estimate, so the slot is one to trim after measuring. width, gap, thickness
// (of the wall panels) and baffle (the front's thickness) in mm; all positive.
TSlotPort SlotPortFor(const TBoxSize &inner, double width, double gap, double thickness,
    double baffle, double tuning, double netVolume);
