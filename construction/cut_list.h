#pragma once

#include "construction/baffle_holes.h"
#include "construction/box_size.h"
#include "construction/slot_port.h"

#include <optional>
#include <string>
#include <vector>

// One kind of panel to cut, mm; Length is the longer side.
struct TPanel {
    std::string Name;
    int Count = 1;
    double Length = 0;
    double Width = 0;
    double Thickness = 0;
    double OpeningWidth = 0; // a slot's mouth cut through the panel, mm; 0: none
    double OpeningHeight = 0;
};

// The panel's name as the copied cut list gives it, with any slot opening, one decimal in mm:
// "Second baffle, slot opening 246.0 × 50.0 mm".
std::string PanelName(const TPanel &panel, char separator);
// As the build window and its sheet list it, in both systems:
// "Second baffle, slot opening 246.0 × 50.0 mm (9 11/16 × 1 15/16")".
std::string PanelName(const TPanel &panel, const TUnitChoice &units);

// The panels of a box with butt joints. Top and bottom run full size: the outer width by the
// depth of the box behind any second baffle. The sides fit between them, the front baffle and
// the back between all four: inner width by inner height, the front baffle less a slot the whole
// width along the bottom, which opens under it; a narrower slot opens through it. A second
// baffle covers the whole front, with the slot's opening. A slot adds its wall panels. So the
// panels but the slot's take exactly the outer volume less the inner one and, with a slot, less
// its mouth in the front baffles.
// In the order front baffle, back, top, bottom, sides, slot walls, second baffle.
std::vector<TPanel> CutList(const TBoxSize &inner, const TWalls &walls, const TSlotPort *slot);

double PanelAreaSquareMetres(const std::vector<TPanel> &panels); // whole panels, before any hole
double PanelWeightKilograms(const std::vector<TPanel> &panels, double density); // kg/m³

// A round port to cut: mm, and the tuning it gives as cut in Hz.
struct TRoundPortCut {
    double Length = 0;
    double Diameter = 0; // inside
    double Tuning = 0;
};

// The port's header and its row, one decimal with the separator:
// { "Port", "Count", "Length to cut (mm)", "Inner diameter (mm)", "Tuning (Hz)" },
// { "Round port", "1", "587.8", "100.0", "36.9" }.
std::vector<std::vector<std::string>> PortCutRows(const TRoundPortCut &port, char separator);

// The "Copy cut list" text: the box's outside and inside, an empty line, then the panels and,
// with a round port, an empty line and PortCutRows; one decimal with the given separator, cells
// parted by "\t", rows ended by "\n".
std::string CutListTable(const TBoxSize &outer, const TBoxSize &inner,
    const std::vector<TPanel> &panels, char separator,
    const std::optional<TRoundPortCut> &port = std::nullopt);

// The cut-outs' block of the "Copy cut list" text: its header, then one row per hole with one
// decimal, rows ended by "\n"; nothing without holes.
std::string CutoutTable(const std::vector<TBaffleHole> &holes, char separator);
