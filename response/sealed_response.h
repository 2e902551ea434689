#pragma once

#include "response/cabin.h"
#include "response/curve_point.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/response_model.h"
#include "sheet/extended.h"

#include <optional>
#include <string>
#include <vector>

// Where the sealed box's figures give its SPL in the car: deep bass, below most cars' corner.
inline constexpr TExtended SealedSplHz = 30;

// A sealed box of the design's drivers, for comparison with the ported one: the same drivers,
// drive, filter and cabin, the box SealedSystem makes of vb litres. The figures a window shows of
// it, each unset without its inputs.
struct TSealedFigures {
    double Volume = 0; // litres, net
    double Qtc = 0;
    double Fc = 0; // Hz
    TF3 F3FreeSpace;
    TF3 F3InCar; // without the subsonic filter
    std::optional<TF3> F3InCarFiltered; // with the system's subsonic filter; none without one
    std::optional<double> Power; // W, with the SPL's inputs: what the next ones are at
    // The cone's largest one-way excursion over the plotted frequencies, and where.
    std::optional<double> PeakExcursionMm;
    std::optional<double> PeakExcursionHz;
    std::optional<double> Xmax; // mm, with the excursion
    std::optional<double> SplInCarDb; // at SealedSplHz
};

// The sealed box's figures in the car that both the fit and the response window give: its F3
// with the system's subsonic filter (InCarF3; Order 0: none), and with the SPL's inputs its SPL
// at SealedSplHz at the system's power, the filter included. vb > 0 litres. Never raises.
struct TSealedInCar {
    TF3 F3;
    std::optional<TExtended> SplDb;
};
TSealedInCar SealedInCar(const TDriverSystem &system, TExtended vb, const TCabin &cabin);

// system: the sheet's drivers as the response takes them (TResponse::System); vb > 0 litres; the
// cabin is CabinOf(settings), as in every in-car figure. Never raises.
TSealedFigures SealedFigures(
    const TDriverSystem &system, TExtended vb, const TResponseSettings &settings);

// "Sealed 32.1 l (Qtc 0.71): F3 in the car 27.4 Hz, with the subsonic filter 29.0 Hz; at 500 W
// 9.8 mm peak (Xmax 12 mm), 118.2 dB at 30 Hz in the car", each part there with its figures; "above
// Xmax 12 mm" where the cone passes it.
std::string SealedFiguresText(const TSealedFigures &figures, char separator);

// "Sealed 32.1 l": what the charts' legends call it.
std::string SealedName(TExtended vb, char separator);

// The box's points over ResponseGrid: its levels (TSealedBoxResponse, with the cabin's gain in
// the car), and from the circuit at the amplifier's power the SPL, excursion, group delay and
// impedance. What lacks its inputs, and the port's air it has none of, is NaN, which no chart
// draws.
std::vector<TCurvePoint> SealedCurve(
    const TDriverSystem &system, TExtended vb, const TResponseSettings &settings);
