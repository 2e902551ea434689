#pragma once

// One frequency of the plotted curves. The levels are the box's own, 0 dB in its passband; the
// rest hold values only when the response says it has them (TResponse::Has), else 0.
struct TCurvePoint {
    double Frequency; // Hz
    double FreeSpaceDb;
    double InCarDb;
    double SplDb = 0; // RMS at 1 m in half space, at the amplifier's power
    double SplInCarDb = 0; // the same plus the cabin gain
    double ExcursionMm = 0; // peak, one way, one cone
    double PortVelocity = 0; // m/s peak, in the sheet's round port
    double GroupDelayMs = 0; // always there with the curve
    double ImpedanceOhm = 0; // what one driver presents
};
