#pragma once

#include "construction/box_size.h"

#include <optional>
#include <vector>

// mm of baffle kept around every cut-out and between the frames: wood for the screws, and a
// baffle that stays stiff between its holes.
inline constexpr double BaffleMargin = 10;
// mm a port keeps from the space behind each driver that its magnet and basket may take: the
// frame's footprint to the mounting depth. Frames differ in how much of that they fill.
inline constexpr double MagnetClearance = 10;

// A hole in the front, its centre from the front's bottom left outer corner, mm.
struct TCircle {
    double X = 0;
    double Y = 0;
    double Diameter = 0;
};

struct TBaffleHoles {
    int Count = 1; // drivers
    double Cutout = 0; // mm
    double Frame = 0; // mm, what sits on the front around each cut-out
    double RoundPort = 0; // mm, a round port beside the drivers; 0 for none
    double SlotHeight = 0; // mm, a slot along the bottom; 0 for none
};

struct TBaffleLayout {
    std::vector<TCircle> Cutouts;
    std::optional<TCircle> RoundPort;
    double NeededWidth = 0; // of the inside face, with the margins
    double NeededHeight = 0;
    double RoomWidth = 0; // the inside face the holes may use: above the slot and its wall
    double RoomHeight = 0;
    bool Fits = false;
};

// The drivers in one row, frames BaffleMargin apart and each cut-out BaffleMargin clear of the
// inner walls, the round port after them, the row centred on the face above any slot:
// needed width = 2m + d + (N - 1)·(max(F, d) + m) without a port,
//              = m + d/2 + (N - 1)·(max(F, d) + m) + max(F, d)/2 + m + D + m with one;
// needed height = max(d, D) + 2m, and above a slot, whose wall runs under the magnets, at least
// F/2 + c + d/2 + m (c MagnetClearance): the row is raised until the frames' footprints keep
// c above the slot's wall.
TBaffleLayout LayOutBaffle(const TBoxSize &inner, double thickness, const TBaffleHoles &holes);
