#pragma once

#include "response/response_model.h"

#include <QString>

#include <cstddef>

// A saved design drawn beside the open one, dashed: the file it was read from, the name the
// legend gives it, and its response as worked out when it was read.
struct TComparedDesign {
    QString FileName;
    QString Name;
    TResponse Response;
};

// More than this and the dashed curves hide the design's own.
inline constexpr std::size_t MostComparedDesigns = 4;
