#pragma once

#include <string_view>

// Several drivers in one box act as one with a larger Vas: the factor for the elements list's
// text. "2" -> 1.85, "3" -> 1.85 × 1.425, "4" -> 1.85 × 1.85, anything else (that is, "1") -> 1.
double ElementsFactor(std::string_view elementsText);
