#pragma once

#include "pictures/rgb_image.h"

#include <cstdint>
#include <vector>

namespace picturegen {

// The generator paints the pixels the program decodes: 8-bit RGB, top row first.
using pictures::RgbImage;

// 8-bit coverage (0 = none, 255 = full), row-major, top row first.
struct GrayImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> value; // width * height
};

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};
constexpr Rgb red{224, 0, 0};

RgbImage filledImage(int width, int height, Rgb colour);
GrayImage emptyMask(int width, int height);

// Lays the colour over the image wherever the mask, placed at (left, top), covers it.
void paintMask(RgbImage& image, const GrayImage& mask, Rgb colour, int left = 0, int top = 0);
void fillRect(RgbImage& image, int left, int top, int width, int height, Rgb colour);

} // namespace picturegen
