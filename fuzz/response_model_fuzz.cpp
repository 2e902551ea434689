#include "fuzz/fuzz_folder.h"
#include "response/response_model.h"
#include "response/saved_design_response.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The response of any design file the reader takes, as the response window works it out: the
// first byte is the decimal separator ("," or, for any other byte, "."), the rest the file. No
// way may crash or trip a sanitizer, and every figure is a finite number or not there at all.

namespace {

[[noreturn]] void Fail(const char *figure, long double value)
{
    std::fprintf(stderr, "%s is %Lg\n", figure, value);
    std::abort();
}

void CheckFinite(const char *figure, long double value)
{
    if (!std::isfinite(value))
        Fail(figure, value);
}

template<typename T> void CheckFinite(const char *figure, const std::optional<T> &value)
{
    if (value)
        CheckFinite(figure, *value);
}

// Where a band or the filter advice reaches above the plotted frequencies, +infinity says so.
void CheckFiniteOrAbove(const char *figure, long double value)
{
    if (value != HUGE_VALL)
        CheckFinite(figure, value);
}

// Every value of a point, and every optional figure of the power report, by the name it has.
constexpr std::pair<const char *, double TCurvePoint::*> PointValues[] {
    { "Frequency", &TCurvePoint::Frequency }, { "FreeSpaceDb", &TCurvePoint::FreeSpaceDb },
    { "InCarDb", &TCurvePoint::InCarDb }, { "SplDb", &TCurvePoint::SplDb },
    { "SplInCarDb", &TCurvePoint::SplInCarDb }, { "ExcursionMm", &TCurvePoint::ExcursionMm },
    { "PortVelocity", &TCurvePoint::PortVelocity }, { "GroupDelayMs", &TCurvePoint::GroupDelayMs },
    { "ImpedanceOhm", &TCurvePoint::ImpedanceOhm }
};

using TPowerFigure = std::optional<double> TPowerFigures::*;
constexpr std::pair<const char *, TPowerFigure> PowerFigures[] {
    { "XmaxPassedBelowHz", &TPowerFigures::XmaxPassedBelowHz },
    { "PeakPortVelocity", &TPowerFigures::PeakPortVelocity },
    { "PeakPortVelocityHz", &TPowerFigures::PeakPortVelocityHz },
    { "MinPortDiameter", &TPowerFigures::MinPortDiameter },
    { "MinPortLength", &TPowerFigures::MinPortLength },
    { "ExcursionPowerLimit", &TPowerFigures::ExcursionPowerLimit },
    { "ThermalPowerLimit", &TPowerFigures::ThermalPowerLimit },
    { "LargestPower", &TPowerFigures::LargestPower },
    { "SplInCarAtTuningDb", &TPowerFigures::SplInCarAtTuningDb },
    { "MaxSplInCarDb", &TPowerFigures::MaxSplInCarDb },
    { "MaxSplInCarHz", &TPowerFigures::MaxSplInCarHz }
};

void CheckCurve(const std::vector<TCurvePoint> &curve)
{
    for (const TCurvePoint &point : curve)
        for (const auto &[name, value] : PointValues)
            CheckFinite(name, point.*value);
}

void CheckPowerFigures(const TPowerFigures &figures)
{
    for (const TFrequencyBand &band : figures.XmaxBands) {
        CheckFinite("an Xmax band's low end", band.Low);
        CheckFiniteOrAbove("an Xmax band's high end", band.High);
    }
    if (figures.SubsonicForXmaxHz)
        CheckFiniteOrAbove("SubsonicForXmaxHz", *figures.SubsonicForXmaxHz);
    for (const auto &[name, value] : PowerFigures)
        CheckFinite(name, figures.*value);
}

void CheckResponse(const TResponse &response)
{
    CheckCurve(response.Curve);
    CheckFinite("CutTuning", response.CutTuning);
    CheckCurve(response.CutCurve);
    CheckFinite("XmaxLine", response.XmaxLine);
    CheckFinite("the free-space F3", response.F3FreeSpace.Frequency);
    CheckFinite("the in-car F3", response.F3InCar.Frequency);
    if (response.F3InCarFiltered)
        CheckFinite("the in-car F3 with the filter", response.F3InCarFiltered->Frequency);
    CheckFinite("TargetMarker", response.TargetMarker);
    CheckFinite("FcMarker", response.FcMarker);
    CheckFinite("LengthToCut", response.LengthToCut);
    CheckFinite("TuningToCut", response.TuningToCut);
    if (response.Slot) {
        CheckFinite("the slot's width", response.Slot->Width);
        CheckFinite("the slot's height", response.Slot->Height);
    }
    CheckPowerFigures(response.PowerFigures);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const TFuzzFolder folder;
    const std::string path = folder.PathOf("design.txt");
    WriteBytes(path, std::string_view(reinterpret_cast<const char *>(data), size).substr(1));
    CheckResponse(SavedDesignResponse(path, data[0] == ',' ? ',' : '.'));
    return 0;
}
