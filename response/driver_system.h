#pragma once

#include "sheet/extended.h"

#include <optional>
#include <vector>

// Air at about 21 °C. c is the speed behind the port check's constant 23562.5 = c²/(16π·1000),
// c in cm/s (√(23562.5·16π·1000) = 34414.8), so the circuit and the port check agree.
inline constexpr TExtended SpeedOfSound = 344.14L; // m/s
inline constexpr TExtended AirDensity = 1.20L; // kg/m³

// A Butterworth high-pass on the drive, of order 2 or 4, -3.01 dB at its corner; Order 0 is
// no filter.
struct TSubsonicFilter {
    int Order = 0;
    TExtended Frequency = 0; // Hz
};

// |H(f)|² of the filter at frequency Hz: 1 without one.
TExtended SubsonicGain2(const TSubsonicFilter &filter, TExtended frequency);

// N identical drivers in one vented box with one round port, in the units the user types. The
// first seven are the box's own and always needed; each optional one enables what needs it.
// The caller checks: everything set is positive and finite, QL may be +infinity, Qes > Qts,
// 1 ≤ Drivers. Nothing here raises.
struct TDriverSystem {
    int Drivers = 1;
    TExtended Fs = 0; // Hz, one driver's resonance
    TExtended Qts = 0;
    TExtended Vas = 0; // litres, one driver's
    TExtended Vb = 0; // litres, the net box volume
    TExtended Fb = 0; // Hz, the port tuning; 0: a sealed box, no port and no leak (QL unused)
    TExtended QL = 7; // box losses
    std::optional<TExtended> Qes {}; // with Power: SPL, port flow; with Re: impedance
    std::optional<TExtended> Re {}; // ohm, one voice coil's DC resistance
    std::optional<TExtended> Sd {}; // cm², one cone
    std::optional<TExtended> Power {}; // W RMS, the amplifier's, shared equally by the drivers
    std::optional<TExtended> PortDiameter {}; // cm
    TSubsonicFilter Subsonic;
};

// One frequency. A value whose inputs are missing is 0.
struct TSystemPoint {
    TExtended SplDb = 0; // RMS, at 1 m in half space, from the whole box's volume velocity
    TExtended ExcursionMm = 0; // peak, one way, one cone
    TExtended PortFlow = 0; // m³/s RMS through the port
    TExtended PortVelocity = 0; // m/s peak in the port
    TExtended GroupDelayMs = 0; // of the radiated volume velocity, filter included
    TExtended ImpedanceOhm = 0; // magnitude, what one driver presents to the amplifier
};

// Points worked out at 1 W, at power watts: excursion, flow and air speed grow with √P, SPL by
// 10·log10 P; the rest stays. Made once for a whole curve, whose points share the root and the
// logarithm.
class TPowerScale {
public:
    explicit TPowerScale(TExtended power);

    TSystemPoint operator()(const TSystemPoint &atOneWatt) const;

private:
    TExtended FScale;
    TExtended FGainDb;
};

// The lumped-element circuit in acoustic terms, per driver:
//   Qms = Qts·Qes/(Qes - Qts), CAS = Vas/(ρc²) = Cms·Sd², MAS = 1/((2πFs)²·CAS) = Mms/Sd²,
//   RAS + RAE = 2πFs·MAS/Qts with RAE = 2πFs·MAS/Qes = Bl²/(Sd²·Re);
//   the source Pg = Eg·Bl/(Sd·Re) = H(f)·√(P·RAE/N), Eg = √(P·Re/N) times the filter's H;
//   the box CAB = Vb/(ρc²), RAL = QL/(2πFb·CAB), MAP = 1/((2πFb)²·CAB) in parallel, seen by each
//   of the N drivers as N times its impedance. No voice-coil inductance, no radiation mass.
//   Fb = 0 is the limit of an endless port, MAP infinite: the sealed box, CAB alone, lossless.
// Ud, one cone's volume velocity; U0 = N·Ud·jωCAB/Yb, what the box radiates (cones, port and
// leak together: the flow into CAB); Up = N·Ud/(Yb·jωMAP).
class TDriverSystemModel {
public:
    explicit TDriverSystemModel(const TDriverSystem &system);

    bool HasSpl() const; // Qes and Power (port flow too)
    bool HasExcursion() const; // and Sd
    bool HasPortVelocity() const; // and the port diameter
    bool HasImpedance() const; // Qes and Re
    // The group delay needs nothing beyond the box's own.

    TSystemPoint At(TExtended frequency) const; // Hz, > 0
    // At's SPL alone, for the searches along it: without the delay and the impedance.
    TExtended SplAt(TExtended frequency) const;
    // At's excursion, port flow and port air speed alone, the rest 0: the searches along one of
    // them need neither the SPL's logarithm nor the delay and impedance.
    TSystemPoint FlowsAt(TExtended frequency) const;
    std::vector<TSystemPoint> Along(const std::vector<TExtended> &frequencies) const;

    // |H(f)| of the subsonic filter alone: 1 without one.
    TExtended FilterGain(TExtended frequency) const;
    // What ExcursionMm tends to as the frequency falls to zero, the filter aside: the
    // suspension alone holds the cone, x0 = √2·|Pg|·CAS/Sd, and in a sealed box the air behind
    // it too, x0/(1 + α). 0 without HasExcursion.
    TExtended StaticExcursionMm() const;

private:
    struct TParts;
    TParts Parts(TExtended frequency, bool withDelay) const;
    TExtended SourceOf(const TParts &parts) const; // |Pg|
    TExtended SplOf(
        TExtended frequency, const TParts &parts, TExtended source, TExtended denominator) const;
    // Excursion, port flow and air speed into point, from |Pg| and |D|.
    void AddFlows(
        TSystemPoint &point, const TParts &parts, TExtended source, TExtended denominator) const;

    TDriverSystem FSystem;
    TExtended FCas; // m⁵/N
    TExtended FMas; // kg/m⁴
    TExtended FRat; // N·s/m⁵, RAS + RAE
    TExtended FRae;
    TExtended FCab;
    TExtended FMapInverse; // 1/MAP: zero for a sealed box
    TExtended FRalInverse; // 1/RAL: zero for a lossless or sealed box
};
