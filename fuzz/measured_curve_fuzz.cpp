#include "response/measured_curve.h"
#include "sheet/errors.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// Any text the measured curve reader takes gives points in increasing, finite frequencies with
// finite levels and phases, at least 2 of them in the bass, and a finite gain across the bass.

namespace {

[[noreturn]] void Fail(const char *what, double value)
{
    std::fprintf(stderr, "%s: %g\n", what, value);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    TMeasuredCurve curve;
    try {
        curve = ParseMeasuredCurve(input, "input.txt");
    } catch (const TFileError &) {
        // A file that does not read is an answer, not a fault.
        return 0;
    }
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
    // Every point and 1/48 octave between 10 and 200 Hz.
    for (double hertz = 10; hertz <= 200; hertz *= std::exp2(1.0 / 48))
        if (const double gain = MeasuredGainAt(curve, hertz); !std::isfinite(gain))
            Fail("gain not finite", hertz);
    for (const TMeasuredPoint &point : curve.Points)
        if (const double gain = MeasuredGainAt(curve, point.Frequency); gain != point.LevelDb)
            Fail("gain off its point", point.Frequency);
    return 0;
}
