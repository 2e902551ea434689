#pragma once

#include "response/cabin_gain.h"
#include "response/curve_point.h"
#include "response/f3_search.h"
#include "sheet/extended.h"

#include <optional>
#include <string>
#include <vector>

class TDesignSheet;

inline constexpr TExtended ResponseLowHz = 10;
inline constexpr TExtended ResponseHighHz = 200;
inline constexpr int ResponsePointCount = 201; // log-spaced, both ends included

// What the window lets the user change for the run.
struct TResponseSettings {
    TExtended QL = 7; // box losses
    TExtended CabinCorner = CabinCornerHz[1]; // ft, Hz; the reset sheet's Small CC
};

// Everything the response window shows, worked out from the sheet in one go.
struct TResponse {
    std::string Note; // why no curve is drawn; empty when there is one
    std::vector<TCurvePoint> Curve; // empty with a note
    TF3 F3FreeSpace;
    TF3 F3InCar;
    std::optional<double> TargetMarker; // Hz, the sheet's F-3dB when it reads
    std::optional<double> FcMarker; // Hz, the sheet's Fc when it reads
    std::string TargetText;
    std::string F3FreeSpaceText; // empty with a note
    std::string F3InCarText; // empty with a note
    std::string PortText;
};

// Free-space and in-car levels of the sheet's box over ResponseLowHz..ResponseHighHz, their F3
// and the port check. Reads Vas (times the elements factor), Fs, Qts, Net volume as Vb and Fc
// as Fb; an input missing, unreadable or not positive becomes the Note. Never raises.
TResponse ComputeResponse(const TDesignSheet &sheet, const TResponseSettings &settings);
