#include "response/cabin_points.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// Any "Cabin points" text that reads gives at most MostCabinPoints points in increasing, finite
// frequencies above 0 with finite levels, at least 2 of them in the bass, a finite gain across
// the bass, and writes back as a text that reads to the same points.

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
    const std::optional<TMeasuredCurve> curve = ParseCabinPoints(input);
    if (!curve)
        return 0;
    if (curve->Points.size() > MostCabinPoints)
        Fail("points", static_cast<double>(curve->Points.size()));
    if (!CoversTheBass(curve->Points))
        Fail("points in the bass", static_cast<double>(curve->Points.size()));
    double before = 0;
    for (const TMeasuredPoint &point : curve->Points) {
        if (!std::isfinite(point.Frequency) || !(point.Frequency > before))
            Fail("frequency not finite or not increasing", point.Frequency);
        if (!std::isfinite(point.LevelDb))
            Fail("level not finite", point.LevelDb);
        before = point.Frequency;
    }
    for (double hertz = 10; hertz <= 200; hertz *= std::exp2(1.0 / 48))
        if (!std::isfinite(MeasuredGainAt(*curve, hertz)))
            Fail("gain not finite", hertz);
    const std::optional<TMeasuredCurve> again = ParseCabinPoints(CabinPointsText(*curve));
    if (!again || again->Points.size() != curve->Points.size())
        Fail("written text does not read back", 0);
    for (std::size_t i = 0; i < curve->Points.size(); ++i)
        if (again->Points[i].Frequency != curve->Points[i].Frequency ||
            again->Points[i].LevelDb != curve->Points[i].LevelDb)
            Fail("point changed on the way back", curve->Points[i].Frequency);
    return 0;
}
