#pragma once

#include "bench/quartile.h"

#include <benchmark/benchmark.h>

#include <vector>

// Reports the quartiles of a benchmark's repetitions beside their median.
inline void WithQuartiles(benchmark::internal::Benchmark *runs)
{
    runs->ComputeStatistics("q1", [](const std::vector<double> &v) { return Quartile(v, 0.25); });
    runs->ComputeStatistics("q3", [](const std::vector<double> &v) { return Quartile(v, 0.75); });
}
