#pragma once

#include "construction/box_size.h"

// A slot port along the bottom: the box's inner width wide, the gap high, between the bottom
// panel and a wall panel of the material, open through the front baffle. When it is too long
// for the depth it turns once up the back (an L): the wall along the bottom then stops one gap
// short of the back panel, and a rising wall stands on its end, one gap in front of the back.
// Lengths in mm, measured on the slot's centreline from the baffle's front face.
struct TSlotPort {
    double Width = 0;
    double Height = 0;
    double EquivalentDiameter = 0; // 2·√(W·H/π), the round port of the same area
    double Length = 0; // to cut, PortToCut's
    double Tuning = 0; // Hz, as cut
    double InsideLength = 0; // Length less the baffle
    bool Folded = false;
    double WallLength = 0; // the wall along the bottom, from the baffle's inner face
    double RisingWallHeight = 0; // folded: the rising wall, on top of the bottom one; else 0
    double AirLitres = 0; // the slot's air inside the box: W·H·InsideLength
    double WallLitres = 0; // the wall panels' material
    bool Fits = false; // one gap of free air beyond its end and above its wall, folded or not;
                       // folded, only with a rising wall of some height
    bool Tunes = false; // false: a slot this wide is too small to tune so high, and only the
                        // dimensions above InsideLength hold
};

// The slot for tuning Hz in netVolume litres, cut to PortToCut's length: its end correction is
// an estimate, so the slot is one to trim after measuring. gap, thickness (of the wall panel) and
// baffle (the front's thickness) in mm; all positive.
TSlotPort SlotPortFor(const TBoxSize &inner, double gap, double thickness, double baffle,
    double tuning, double netVolume);
