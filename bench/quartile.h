#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which the fraction `which` of the values lie, interpolated between the two
// nearest: 0.25 and 0.75 give the quartiles a benchmark's repetitions report beside the median.
inline double Quartile(const std::vector<double> &values, double which)
{
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    const double at = which * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}
