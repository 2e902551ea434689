#pragma once

#include "response/cabin.h"
#include "response/driver_system.h"
#include "response/port_to_cut.h"
#include "sheet/extended.h"

#include <optional>
#include <string>
#include <vector>

// 5 % of c: from here on the air rushing through a port is heard.
inline constexpr TExtended PortVelocityLimit = 17; // m/s

// Where the searches for the cone's limits begin: far enough below any tuning that the
// excursion has flattened out towards its static value, which bounds it further down.
inline constexpr TExtended LimitSearchLowHz = 2;

// Which of the two limits an amplifier reaches first.
enum class TPowerLimit { ConeExcursion, ThermalRating };

// Frequencies from Low to High, Hz: Low is 0 where the band reaches below LimitSearchLowHz,
// High +infinity where it reaches above the plotted frequencies.
struct TFrequencyBand {
    double Low = 0;
    double High = 0;
};

// The numbers behind the window's sentences, as designed; each unset without its inputs, or where
// it lies beyond the range of a double (a cone that hardly moves reaches Xmax only there). The
// cone's figures are searched from LimitSearchLowHz up, with the subsonic filter's gain at
// each frequency.
struct TPowerFigures {
    std::vector<TFrequencyBand> XmaxBands; // where the cone passes Xmax, ascending
    std::optional<double> XmaxPassedBelowHz; // where the cone last reaches Xmax on the way down
    std::optional<double> SubsonicForXmaxHz; // the lowest corner that keeps it within; 0: none
                                             // needed; +infinity: none up to ResponseHighHz
    std::optional<int> SubsonicForXmaxOrder; // the filter order SubsonicForXmaxHz is for
    std::optional<double> PeakPortVelocity; // m/s
    std::optional<double> PeakPortVelocityHz;
    std::optional<double> MinPortDiameter; // cm: the round port that peaks at exactly 17 m/s
    std::optional<double> MinPortLength; // cm, to cut MinPortDiameter to for the tuning
    std::optional<double> ExcursionPowerLimit; // W: where the cone first reaches Xmax
    std::optional<double> ThermalPowerLimit; // W: N·Pe
    std::optional<double> LargestPower; // W: the lower of the two, when the cone's is known
    std::optional<TPowerLimit> FirstLimit; // the one LargestPower is
    std::optional<double> SplInCarAtTuningDb;
    std::optional<double> MaxSplInCarDb;
    std::optional<double> MaxSplInCarHz;
};

// The sentences the window shows, each empty without its inputs.
struct TPowerTexts {
    std::string Excursion; // "At 500 W the cone passes Xmax (12 mm) below 31 Hz", or where it
                           // does: "... from 14 to 31 Hz", "... below 8 Hz and from 14 to 31 Hz"
    std::string Subsonic; // "A subsonic filter of order 4 at 24 Hz or higher keeps it within Xmax"
    std::string PortVelocity; // "Port air peaks at 26 m/s at 39 Hz: above 17 m/s, ..."
    std::string PortSize; // "A round port of 12.4 cm or more keeps ...: cut it to 45.1 cm ..."
    std::string Power; // "Largest amplifier power: 420 W, where the cone reaches Xmax; ...";
                       // without the cone's limit "The thermal rating allows 300 W, ..."
    std::string Spl; // "In the car at 500 W: 127.4 dB at the tuning (42.8 Hz), ..."
};

// What the box and its drivers do at the amplifier's power and where their limits lie.
struct TPowerInputs {
    TDriverSystem System; // as designed; Power may be unset for the limits alone
    std::optional<TExtended> Xmax; // mm
    std::optional<TExtended> Pe; // W, one driver's
    int SubsonicOrder = 4; // the order the filter advice is for
    TCabin Cabin { 0, 0 }; // the in-car figures' gain; this one adds nothing
    // Built with a slot in place of the sheet's round port (System's port its equivalent
    // diameter): the port's sentences speak of Slot, and say nothing while its size is unknown.
    bool BuiltWithSlot = false;
    std::optional<TPortShape> Slot {};
};

struct TPowerReport {
    TPowerFigures Figures;
    TPowerTexts Texts;
};

// |H|² of the Butterworth high-pass of order n is 1/(1 + (fc/f)^(2n)). So x·|H| ≤ xmax at f
// wherever fc ≥ f·((x/xmax)² - 1)^(1/(2n)), x the excursion without the filter: that corner, or
// 0 where x ≤ xmax.
TExtended SubsonicCornerNeeded(TExtended frequency, TExtended excursion, TExtended xmax, int order);

// The round port (cm) whose air peaks at limit m/s where its flow peaks at flow m³/s RMS:
// π(D/2)² = √2·flow/limit.
TExtended QuietPortDiameter(TExtended flow, TExtended limit);

// The report's MinPortDiameter alone, for sizing a port before the rest is worked out: the flow
// it follows from does not depend on the port. system as ComputePowerReport's inputs take it.
std::optional<double> MinPortDiameterFor(
    const TDriverSystem &system, const std::vector<TExtended> &grid);

// Over the frequencies of grid (ascending, Hz), refining the extremes between its points;
// atOneWatt is inputs.System with 1 W along grid, cabinGains inputs.Cabin's gains there in dB.
// Everything set in inputs is valid, as TDriverSystem requires; for a sealed box (Fb = 0) the
// port's and the SPL's figures stay unset. Never raises.
TPowerReport ComputePowerReport(const TPowerInputs &inputs, const std::vector<TExtended> &grid,
    const std::vector<TSystemPoint> &atOneWatt, const std::vector<TExtended> &cabinGains,
    char separator);
