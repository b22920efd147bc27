#pragma once

#include "pictures/rgb_image.h"

#include <optional>
#include <span>
#include <vector>

namespace picturegen::files {

// Pixels to compress: rows top to bottom without padding, `components` samples a pixel (1 grey,
// 3 red-green-blue, 4 CMYK).
struct JpegSamples {
    int width;
    int height;
    int components;
    std::span<const unsigned char> samples;
};

// A baseline JPEG written by libjpeg with its standard tables at the given quality: JFIF 1.01
// for grey and colour, luma sampled 2 x 2 and chroma 1 x 1; Adobe's marker for CMYK. The
// density is the given dots per inch, or none (an aspect ratio of 1:1).
std::vector<unsigned char> encodeJpeg(const JpegSamples& pixels, int quality,
                                      std::optional<int> dotsPerInch = std::nullopt);

// The same for decoded colour pixels.
std::vector<unsigned char> encodeJpeg(const pictures::RgbImage& image, int quality,
                                      std::optional<int> dotsPerInch = std::nullopt);

} // namespace picturegen::files
