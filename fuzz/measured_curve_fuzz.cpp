#include "fuzz/curve_checks.h"
#include "response/measured_curve.h"
#include "sheet/errors.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any text the measured curve reader takes gives points in increasing, finite frequencies with
// finite levels and phases, at least 2 of them in the bass, and a finite gain across the bass,
// the gain at each point its level.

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
    CheckCurve(curve);
    for (const TMeasuredPoint &point : curve.Points)
        if (const double gain = MeasuredGainAt(curve, point.Frequency); gain != point.LevelDb)
            Fail("gain off its point", point.Frequency);
    return 0;
}
