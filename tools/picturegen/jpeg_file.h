#pragma once

#include "raster.h"

#include <vector>

namespace picturegen {

// Baseline JFIF 1.01, quality 75 with the standard Huffman tables, luma sampled 2 x 2 and
// chroma 1 x 1, the given dot density per inch.
std::vector<unsigned char> encodeJpeg(const RgbImage& image, int dotsPerInch);

// Full-size RGB with the accurate integer IDCT and fancy upsampling, as the program decodes.
RgbImage decodeJpeg(const std::vector<unsigned char>& file);

} // namespace picturegen
