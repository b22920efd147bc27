/*
 * Makes the flat pixel buffers the painters start from and lays colour onto them. A shape is first
 * drawn into the blank coverage plane from emptyMask, and paintMask then blends one colour through
 * that plane onto an image. Both painting functions clip their loops to the image, so a mask or
 * rectangle may hang over an edge or miss the image entirely.
 */
#include "tools/picturegen/coverage.h"

#include <algorithm>

namespace picturegen {

RgbImage filledImage(int width, int height, Rgb colour) {
    RgbImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (std::size_t i = 0; i < image.rgb.size(); i += 3) {
        image.rgb[i] = colour.r;
        image.rgb[i + 1] = colour.g;
        image.rgb[i + 2] = colour.b;
    }
    return image;
}

GrayImage emptyMask(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height)};
}

void paintMask(RgbImage& image, const GrayImage& mask, Rgb colour, int left, int top) {
    const std::uint8_t channels[3] = {colour.r, colour.g, colour.b};
    // A negative offset skips the hidden part of the mask: with top = -3 the loop starts at y = 3,
    // which lands on image row 0.
    for (int y = std::max(0, -top); y < std::min(mask.height, image.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(mask.width, image.width - left); ++x) {
            const int cover = mask.value[std::size_t(y) * mask.width + x];
            std::uint8_t* p = &image.rgb[(std::size_t(y + top) * image.width + x + left) * 3];
            // Adding 127 rounds to the nearest value: 224 over 255 at cover 100 gives (39525 +
            // 22400 + 127) / 255 = 243, where plain truncation gives 242. Cover 0 keeps the old
            // byte and 255 replaces it exactly.
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint8_t((p[c] * (255 - cover) + channels[c] * cover + 127) / 255);
        }
}

void fillRect(RgbImage& image, int left, int top, int width, int height, Rgb colour) {
    for (int y = std::max(0, top); y < std::min(image.height, top + height); ++y)
        for (int x = std::max(0, left); x < std::min(image.width, left + width); ++x) {
            std::uint8_t* p = &image.rgb[(std::size_t(y) * image.width + x) * 3];
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
}

} // namespace picturegen
