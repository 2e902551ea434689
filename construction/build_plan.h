#pragma once

#include "construction/baffle_layout.h"
#include "construction/box_size.h"
#include "construction/build_driver.h"
#include "construction/cut_list.h"
#include "construction/driver_sizes.h"
#include "construction/slot_port.h"

#include <optional>
#include <string>
#include <vector>

class TDesignSheet;

enum class TPortKind { Round, Slot };

// The build window's choices as the user typed them; an empty text is not set and takes its
// default (the driver's sizes as BuildDriverFor finds them, no fixed dimension, MDF).
struct TBuildTexts {
    std::string CutoutDiameter; // mm
    std::string MountingDepth; // mm
    std::string LibraryFrame; // mm, of the driver taken from the driver library
    std::string LibraryDepth; // mm, the same driver's mounting depth
    std::string OuterWidth; // mm
    std::string OuterHeight; // mm
    std::string OuterDepth; // mm
    bool DoubleBaffle = false;
    TPortKind Port = TPortKind::Round;
    std::string SlotHeight; // cm, the gap
    std::string SlotWidth; // cm; empty: SlotShapeFor's default
    std::string Density; // kg/m³
    bool ImperialFirst =
        false; // the Units: which system every length in the plan's texts gives first
};

inline constexpr double MdfDensity = 750; // kg/m³
// What a density may be, kg/m³: from light foam board to the heaviest stone-filled resin.
inline constexpr double LeastDensity = 100;
inline constexpr double MostDensity = 2000;

// Where the sheet's round port goes.
enum class TRoundPortPlace { Baffle, SidePanel, Nowhere };

// One check in plain words; Passed false says what to change.
struct TCheck {
    bool Passed = false;
    std::string Text;
};

// The box to build, mm, litres, m², kg.
struct TBuildPlan {
    std::string Problem; // why there is no box; when set, nothing else holds
    TWalls Walls;
    int Drivers = 1;
    TBuildDriver Driver; // its sizes and where they come from
    double GrossVolume = 0; // the inside: the sheet's Total volume, or the slot box's own
    std::optional<double> SheetTotalVolume; // when it reads
    TBoxSize Inner;
    std::optional<TBoxSize> GoldenInner; // the inside before it grew to hold the holes
    TBoxSize Outer;
    TPortKind Port = TPortKind::Round;
    double RoundPortDiameter = 0; // 0 when the sheet has none
    double RoundPortLength = 0; // to cut, for the sheet's Fc (PortToCut)
    double PortTuning = 0; // Hz, the round port or the slot as cut; 0 without one
    std::string PortLengthNote; // the sheet's Length would tune elsewhere; empty when close
    TRoundPortPlace RoundPortPlace = TRoundPortPlace::Nowhere;
    std::optional<TCircle> SidePort; // through a side panel: X from the front, Y from the bottom
    std::optional<TSlotPort> Slot;
    TBaffleHoles Holes; // what the front must hold, the round port's as on the baffle
    TBaffleLayout Baffle;
    std::vector<TCheck> Checks; // cut-outs, mounting depth, port, magnets' space
    std::vector<TPanel> Panels;
    double PanelArea = 0;
    double Density = MdfDensity;
    double Weight = 0;
};

// The round port as the cut list gives it; none for a slot or without a port to cut.
std::optional<TRoundPortCut> RoundPortToCut(const TBuildPlan &plan);

// The box for the sheet's design. Reads Thickness, Elements and Size, and for a round port the
// Net volume, Volume (empty counts as none), Fc and Diameter: the box holds the port cut for Fc,
// through one wall as the sheet's Total volume counts it; without them the Total volume, and the
// port check says what is missing. The sheet's Length only for PortLengthNote. For a slot the
// Net volume, Volume and Fc; the slot is SlotShapeFor's, its default width from minPortDiameter
// (the response's MinPortDiameter, cm; none: the area rule). The slot box's inside is its own:
// Net volume + N × Volume + the slot's air + its walls, found by repeating the sizing until it
// no longer changes. The inside grows from the golden one to hold the baffle's holes where a side
// is free (HoldTheHoles). An input missing, unreadable or out of range, a slot that does not fit
// (naming the nearest that does) and a panel that cannot be cut (PanelProblem) become the
// Problem. Never raises.
TBuildPlan PlanBuild(const TDesignSheet &sheet, const TBuildTexts &texts,
    std::optional<double> minPortDiameter = std::nullopt);
