#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

// A number as the user types it with the given decimal separator: tables are written with ".".
inline std::string Typed(std::string_view text, char separator)
{
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), '.', separator);
    return typed;
}

// Names the instances of a test run once per decimal separator.
inline std::string SeparatorName(const testing::TestParamInfo<char> &separator)
{
    return separator.param == '.' ? "FullStop" : "Comma";
}
