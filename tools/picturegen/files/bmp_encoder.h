#pragma once

#include "pictures/rgb_image.h"

#include <vector>

namespace picturegen::files {

// A Windows bitmap file: 14-byte file header, 40-byte info header, 24 bits per pixel,
// no colour table, rows bottom-up and padded to four bytes, pixels from byte 54.
std::vector<unsigned char> encodeBmp(const pictures::RgbImage& image);

} // namespace picturegen::files
