#pragma once

#include "pictures/rgb_image.h"

#include <cstddef>
#include <span>

namespace pictures {

// Where the pixels of an uncompressed 24-bit Windows bitmap file lie.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool bottomUp = true;        // rows stored from the bottom row up (the usual order)
    std::size_t pixelOffset = 0; // bfOffBits
    std::size_t stride = 0;      // bytes per stored row, padded to a multiple of 4
};

// Reads and checks the file and information headers. Throws PictureError for anything
// but a complete, uncompressed 24-bit bitmap.
BmpLayout readBmpLayout(std::span<const unsigned char> file);

// The bitmap's pixels, top row first. Throws PictureError as readBmpLayout.
RgbImage decodeBmp(std::span<const unsigned char> file);

} // namespace pictures
