#pragma once

#include <cstdint>
#include <vector>

namespace picturegen {

// 8-bit RGB pixels, row-major, top row first.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // width * height * 3
};

// 8-bit coverage (0 = none, 255 = full), row-major, top row first.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> value; // width * height
};

} // namespace picturegen
