#pragma once

#include "response/cabin.h"
#include "response/cabin_gain.h"
#include "response/curve_point.h"
#include "response/driver_system.h"
#include "response/f3_search.h"
#include "response/port_to_cut.h"
#include "response/power_figures.h"
#include "sheet/extended.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TDesignSheet;

inline constexpr TExtended ResponseLowHz = 10;
inline constexpr TExtended ResponseHighHz = 200;
inline constexpr int ResponsePointCount = 201; // log-spaced, both ends included

// The plotted frequencies, ResponseLowHz..ResponseHighHz, the same for every design.
const std::vector<TExtended> &ResponseGrid();

// What the design's extra values give the run, read (ReadResponseSettings) or set by a caller.
// An optional one not set leaves out what needs it. Problems holds the plain-word sentences for
// the driver and amplifier values missing and for every value that did not read or is out of
// range; such a value stays unset, or at its default. What is set is positive and finite, the
// order 2 or 4, the limit 0..40 dB.
struct TResponseSettings {
    TExtended QL = 7; // box losses, > 0
    TExtended CabinCorner = CabinCornerHz[1]; // ft, Hz, > 0; the reset sheet's Small CC
    TExtended CabinGainLimit = DefaultCabinGainLimitDb; // Gmax, dB, 0..40
    // Measured, it takes the place of the car type's corner and limit (CabinOf).
    std::optional<TMeasuredCurve> MeasuredCabin {};
    std::optional<TExtended> Sd {}; // cm², one cone
    std::optional<TExtended> Xmax {}; // mm, one way
    std::optional<TExtended> Re {}; // ohm, one voice coil
    std::optional<TExtended> Qes {}; // must be above the sheet's Qts
    std::optional<TExtended> Pe {}; // W, one driver's thermal rating
    std::optional<TExtended> Power {}; // W RMS, the amplifier's, for all drivers together
    std::optional<TExtended> SubsonicHz {}; // the filter's corner; no filter when not set
    int SubsonicOrder = 4; // 2 or 4; also the order the filter advice is given for
    // The box is built with a slot: its gap, and its width when chosen (SlotShapeFor).
    bool Slot = false;
    std::optional<TExtended> SlotHeight {}; // cm
    std::optional<TExtended> SlotWidth {}; // cm
    std::vector<std::string> Problems {};
};

// The cabin every in-car figure adds: the measured one when there is one, else the car type's.
TCabin CabinOf(const TResponseSettings &settings);

// Which of the points' values hold something.
struct TCurveContents {
    bool Spl = false; // SplDb and SplInCarDb
    bool Excursion = false;
    bool PortVelocity = false;
    bool Impedance = false;
};

// Everything the response window shows, worked out from the sheet in one go.
struct TResponse {
    std::string Note; // why no curve is drawn; empty when there is one
    std::vector<std::string> InputNotes; // each driver or amplifier value missing or wrong, and
                                         // what it is needed for
    std::vector<TCurvePoint> Curve; // as designed, for the sheet's Fc; empty with a note
    std::optional<double> CutTuning; // Hz: what the sheet's port diameter and length really give
    std::vector<TCurvePoint> CutCurve; // as cut, for CutTuning; empty without one
    TCurveContents Has; // for both curves
    std::optional<double> XmaxLine; // mm, when the excursion is there and Xmax reads
    TF3 F3FreeSpace;
    TF3 F3InCar;
    std::optional<TF3> F3InCarFiltered; // with the design's subsonic filter; none without one
    // Where a measured cabin has no points, between ResponseLowHz and its first or from its last
    // to ResponseHighHz: its gain is held at that end there. Empty when it covers them.
    std::vector<std::pair<double, double>> CabinHeldBands;
    std::string CabinHeldNote; // says so; empty without a band
    // A measurement drawn beside the curves (MeasuredOverlay): the window's own, which sets it
    // after ComputeResponse; never saved.
    std::vector<TCurvePoint> Measured;
    // The drivers, their drive and the box as the curves take them from the sheet and the
    // settings, for what the window draws beside them; none with a note.
    std::optional<TDriverSystem> System;
    // A sealed box beside the curves (SealedCurve) and its legend's name: the window's own, as
    // Measured is.
    std::vector<TCurvePoint> Sealed;
    std::string SealedName;
    std::optional<double> TargetMarker; // Hz, the sheet's F-3dB when it reads
    std::optional<double> FcMarker; // Hz, the sheet's Fc when it reads
    std::string TargetText;
    std::string F3FreeSpaceText; // empty with a note
    std::string F3InCarText; // empty with a note; with a filter, both F3s
    std::string PortText;
    std::optional<double> LengthToCut; // cm: the port (the round one or the slot) cut for Fc, as
                                       // PortText cuts it; unset where it cannot tune so high
    std::optional<double> TuningToCut; // Hz: what that port cut to LengthToCut gives
    std::optional<TPortShape> Slot; // cm, the slot the port figures are of; none: the round port
    // At the amplifier's power, as designed: the numbers, and the sentences that give them.
    TPowerFigures PowerFigures;
    TPowerTexts PowerTexts;
};

// The free-space and in-car levels of the sheet's box over ResponseLowHz..ResponseHighHz, their
// F3 and the port check, and with the driver and amplifier data the SPL, excursion, port air
// velocity, group delay and impedance, as designed and as cut. Reads Vas (times the number of
// drivers), Fs, Qts, Net volume as Vb, Fc as Fb, the port diameter and length and the number of
// elements; an input missing, unreadable or not positive becomes the Note or an input note.
// With settings.Slot the port figures, texts and the as-cut curve are the slot's (SlotShapeFor,
// cut to PortToCut's length), never the sheet's round port's. Never raises.
TResponse ComputeResponse(const TDesignSheet &sheet, const TResponseSettings &settings);
