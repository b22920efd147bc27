#pragma once

#include "raster.h"

#include <vector>

namespace picturegen {

// A Windows bitmap file: 14-byte file header, 40-byte info header, 24 bits per pixel,
// no colour table, rows bottom-up and padded to four bytes, pixels from byte 54.
std::vector<unsigned char> encodeBmp(const RgbImage& image);

} // namespace picturegen
