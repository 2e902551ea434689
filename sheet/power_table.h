#pragma once

#include <array>
#include <cstddef>

// Base^0 to Base^Largest, each the previous one times Base: exact as long as T holds
// Base^Largest exactly.
template<typename T, unsigned Base, std::size_t Largest>
constexpr std::array<T, Largest + 1> PowerTable()
{
    std::array<T, Largest + 1> powers {};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * Base;
    return powers;
}
