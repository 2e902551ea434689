#include "design/design.h"
#include "design/design_extra_keys.h"
#include "response/response_data_text.h"
#include "response/response_model.h"
#include "response/response_settings_reader.h"
#include "sheet/design_sheet.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

// The 12-inch example, two of them, with the port as cut.
void FillSheet(TDesignSheet &sheet)
{
    sheet.SetDecimalSeparator('.');
    for (auto [field, text] : { std::pair(EditVas, "59.47"), std::pair(EditFs, "44"),
             std::pair(EditQts, "0.414"), std::pair(EditNetVolume, "64.77"),
             std::pair(EditFc, "42.84"), std::pair(EditF3dB, "41.46"),
             std::pair(EditPortDiameter, "10"), std::pair(EditPortLength, "20") })
        sheet.SetText(field, text);
    sheet.SelectIndex(ComboBoxElements, 1);
}

void FillExtras(TDesignExtras &extras)
{
    for (auto [key, text] : { std::pair(Key::Sd, "480"), std::pair(Key::Xmax, "12"),
             std::pair(Key::Re, "3.6"), std::pair(Key::Qes, "0.45"), std::pair(Key::Pe, "300"),
             std::pair(Key::AmplifierPower, "500"), std::pair(Key::SubsonicFrequency, "25") })
        extras.SetText(key, text);
}

// What the response window recomputes on a field change: both tunings (as designed and as
// cut), every figure and sentence when the extras are set, the levels and their F3 alone when
// they are not.
void Response(benchmark::State &state, bool withExtras)
{
    TDesign design;
    TDesignSheet &sheet = design.Sheet();
    FillSheet(sheet);
    if (withExtras)
        FillExtras(design.Extras());
    bool other = false;
    for (auto _ : state) {
        // Alternate Fc as the user's typing would.
        other = !other;
        sheet.SetText(EditFc, other ? "42.84" : "42.85");
        const TResponse response = ComputeResponse(sheet, ReadResponseSettings(design));
        benchmark::DoNotOptimize(response.F3InCarText.data());
    }
}
BENCHMARK_CAPTURE(Response, Full, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Response, SheetAlone, false)->Unit(benchmark::kMicrosecond);

// What "Copy data" adds on top.
void DataText(benchmark::State &state)
{
    TDesign design;
    FillSheet(design.Sheet());
    FillExtras(design.Extras());
    const TResponse response = ComputeResponse(design.Sheet(), ReadResponseSettings(design));
    for (auto _ : state)
        benchmark::DoNotOptimize(ResponseDataText(response, '.').data());
}
BENCHMARK(DataText)->Unit(benchmark::kMicrosecond);

} // namespace
