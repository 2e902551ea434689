#include "bench/quartile_statistics.h"
#include "design/design.h"
#include "design/design_extra_keys.h"
#include "fit/fit_answer.h"
#include "fit/fit_inputs.h"
#include "fit/fit_search.h"
#include "sheet/design_sheet.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

namespace {

using enum TField;
namespace Key = DesignExtraKey;

// The help's worked example with every driver input, in a trunk 90 × 40 × 40 cm, at the power
// of the argument: at its own 500 W no ported box there keeps the port quiet, at 200 W one does.
void FillWorkedExample(TDesign &design, int watts)
{
    TDesignSheet &sheet = design.Sheet();
    sheet.SetDecimalSeparator('.');
    for (const auto &[field, text] : { std::pair { EditVas, "50" }, { EditFs, "30" },
             { EditQts, "0.38" }, { EditThickness, "2.2" } })
        sheet.SetText(field, text);
    for (const auto &[key, text] : { std::pair { Key::Sd, "480" }, { Key::Xmax, "12" },
             { Key::Re, "3.6" }, { Key::Qes, "0.45" }, { Key::Pe, "300" } })
        design.Extras().SetText(key, text);
    design.Extras().SetText(Key::AmplifierPower, std::to_string(watts));
}

TFitRequest Trunk()
{
    TFitRequest request;
    request.Space = { 900, 400, 400 };
    request.SubsonicOrder = 4;
    return request;
}

// The ported search alone: the box, its chart and its port.
void PortedSearch(benchmark::State &state)
{
    TDesign design;
    FillWorkedExample(design, static_cast<int>(state.range(0)));
    const TFitInputs inputs = ReadFitInputs(design);
    const TFitRequest request = Trunk();
    TFitSearch search;
    for (auto _ : state) {
        search = SearchPorted(design, inputs, request);
        benchmark::DoNotOptimize(search.Best);
    }
    state.counters["candidates"] = static_cast<double>(search.Candidates);
    state.counters["checked"] = static_cast<double>(search.Checked);
    state.counters["found"] = search.Best ? 1 : 0;
}

// Everything the window shows: both searches and the loosened ones that tell what binds.
void WholeAnswer(benchmark::State &state)
{
    TDesign design;
    FillWorkedExample(design, static_cast<int>(state.range(0)));
    const TFitRequest request = Trunk();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnswerFit(design, request).Ported.Best);
}

} // namespace

// At both powers, in milliseconds, with the quartiles beside the median.
void AtBothPowers(benchmark::internal::Benchmark *runs)
{
    runs->Arg(500)->Arg(200)->Unit(benchmark::kMillisecond);
    WithQuartiles(runs);
}

BENCHMARK(PortedSearch)->Apply(AtBothPowers)->Repetitions(15);
BENCHMARK(WholeAnswer)->Apply(AtBothPowers)->Repetitions(9);
