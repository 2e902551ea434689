#include "sheet/design_sheet.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

using enum TField;

// The standard cascade on a sheet where every step runs: what one Tab out of Vas costs.
void StandardCascade(benchmark::State &state)
{
    TDesignSheet sheet;
    sheet.SetDecimalSeparator('.');
    for (auto [field, text] :
        { std::pair(EditVas, "50"), std::pair(EditFs, "30"), std::pair(EditSpeakerVolume, "2"),
            std::pair(EditThickness, "2.2"), std::pair(EditPortDiameter, "10") })
        sheet.SetText(field, text);
    sheet.SelectIndex(ComboBoxElements, 1);
    bool other = false;
    for (auto _ : state) {
        // Alternate Fs so that every result text really changes on each pass.
        other = !other;
        sheet.SetText(EditFs, other ? "31" : "30");
        sheet.ButtonRecalcClick(ButtonRecalc);
        benchmark::DoNotOptimize(sheet.Text(EditTotalVolume));
    }
}
BENCHMARK(StandardCascade);

} // namespace
