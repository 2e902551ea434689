#pragma once

#include "response/response_model.h"

#include <QString>

#include <cstddef>

// More than this and the dashed curves hide the design's own.
inline constexpr std::size_t MostComparedDesigns = 4;

// A saved design drawn beside the open one, dashed: the file it was read from, the name the
// legend gives it, its response as worked out when it was read, and its colour, one of
// MostComparedDesigns, which it keeps while others come and go.
struct TComparedDesign {
    QString FileName;
    QString Name;
    TResponse Response;
    std::size_t Colour = 0;
};
