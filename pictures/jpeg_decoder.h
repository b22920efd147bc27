#pragma once

#include "pictures/rgb_image.h"

#include <span>

namespace pictures {

struct JpegSize {
    int width = 0;
    int height = 0;
};

// Width and height from the JPEG's header, without decoding the pixels.
// Throws PictureError ("JPEG error #N", N = libjpeg's message code) for a broken header.
JpegSize readJpegSize(std::span<const unsigned char> file);

// Decodes at full size to RGB with the accurate integer IDCT and fancy upsampling.
// Decoder warnings are ignored, so a truncated file still gives a full-size picture.
// Throws PictureError ("JPEG error #N") when libjpeg gives up.
RgbImage decodeJpeg(std::span<const unsigned char> file);

// The colours a JPEG keeps on a screen of 8 bits per pixel or less: the 256 of its palette less
// the 20 that Windows reserves for itself.
inline constexpr int reducedColourCount = 236;

// As decodeJpeg, then reduced to reducedColourCount colours by libjpeg's two-pass quantiser with
// Floyd-Steinberg dithering; each pixel is given as the RGB of its palette entry.
RgbImage decodeJpegReduced(std::span<const unsigned char> file);

} // namespace pictures
