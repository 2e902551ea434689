#pragma once

#include "sheet/extended.h"

// The port a box is built with: the sheet's round port, D across, or a slot W × H; cm.
struct TPortShape {
    bool Slot = false;
    TExtended Width = 0; // round: D
    TExtended Height = 0; // round: D
};

TPortShape RoundPortShape(TExtended diameter);
TPortShape SlotPortShape(TExtended width, TExtended height);

TExtended PortArea(const TPortShape &shape); // cm²: π·D²/4, or W·H

// The round port of the same area, D = 2·√(W·H/π); a round port's own D. A slot acts as this
// port does, end correction k·D included: an estimate, since the walls a slot runs along change
// its ends in ways this model does not follow.
TExtended EquivalentDiameter(const TPortShape &shape);

// The port as the builder cuts it, for Fc in Vb litres.
struct TPortCut {
    bool Tunes = false; // false: even no length tunes lower than Fc, and the rest is unset
    TExtended Length = 0; // cm, to cut, rounded up to the tenth of a millimetre: long is safe,
                          // a port can be shortened to tune higher but never lengthened
    TExtended Tuning = 0; // Hz, of the port as cut: Fc, or a hair below
};

// The one length to cut for a tuning: the port check's PortLengthFor for EquivalentDiameter.
// Shape, Fc, Vb > 0.
TPortCut PortToCut(const TPortShape &shape, TExtended tuning, TExtended netVolume);

// The tuning a port of this shape cut to length cm gives in Vb litres; length + end > 0.
TExtended PortTuningAsCut(const TPortShape &shape, TExtended length, TExtended netVolume);
