#include "fuzz/curve_checks.h"
#include "response/cabin_points.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Any "Cabin points" text that reads gives a curve as every measured one is (CheckCurve), of at
// most MostCabinPoints points without phase, and writes back as a text that reads to the same
// points.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::optional<TMeasuredCurve> curve = ParseCabinPoints(input);
    if (!curve)
        return 0;
    if (curve->Points.size() > MostCabinPoints)
        Fail("points", static_cast<double>(curve->Points.size()));
    CheckCurve(*curve);
    const std::optional<TMeasuredCurve> again = ParseCabinPoints(CabinPointsText(*curve));
    if (!again || again->Points.size() != curve->Points.size())
        Fail("written text does not read back", 0);
    for (std::size_t i = 0; i < curve->Points.size(); ++i) {
        if (curve->Points[i].PhaseDeg)
            Fail("phase", curve->Points[i].Frequency);
        if (again->Points[i].Frequency != curve->Points[i].Frequency ||
            again->Points[i].LevelDb != curve->Points[i].LevelDb)
            Fail("point changed on the way back", curve->Points[i].Frequency);
    }
    return 0;
}
