#pragma once

#include "response/measured_curve.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

// What every measured curve that reads holds, whichever text it was read from.

[[noreturn]] inline void Fail(const char *what, double value)
{
    std::fprintf(stderr, "%s: %g\n", what, value);
    std::abort();
}

// Increasing, finite frequencies above 0 with finite levels and phases, at least 2 of them in
// the bass, and a finite gain at every 1/48 octave across the bass, TMeasuredGain's the same.
inline void CheckCurve(const TMeasuredCurve &curve)
{
    double before = 0;
    int inBass = 0;
    for (const TMeasuredPoint &point : curve.Points) {
        if (!std::isfinite(point.Frequency) || !(point.Frequency > before))
            Fail("frequency not finite or not increasing", point.Frequency);
        if (!std::isfinite(point.LevelDb))
            Fail("level not finite", point.LevelDb);
        if (point.PhaseDeg && !std::isfinite(*point.PhaseDeg))
            Fail("phase not finite", *point.PhaseDeg);
        if (point.Frequency >= 10 && point.Frequency <= 200)
            ++inBass;
        before = point.Frequency;
    }
    if (inBass < 2)
        Fail("points in the bass", inBass);
    const TMeasuredGain gains(curve);
    for (double hertz = 10; hertz <= 200; hertz *= std::exp2(1.0 / 48)) {
        const double gain = MeasuredGainAt(curve, hertz);
        if (!std::isfinite(gain))
            Fail("gain not finite", hertz);
        if (gains.At(hertz) != gain)
            Fail("the object's gain is not the function's", hertz);
    }
}
