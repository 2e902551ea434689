#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// An image rendered at build time from one of the SVG files here: Size x Size pixels, row by
// row, each premultiplied ARGB in one 32-bit word (QImage::Format_ARGB32_Premultiplied).
struct TBuiltImage {
    std::string_view Name;
    int Size;
    const std::uint32_t *Pixels;
};

// Every built image, those of one name in increasing size.
std::span<const TBuiltImage> BuiltImages();
