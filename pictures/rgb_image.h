#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// Decoded 24-bit pixels: rows top to bottom, red, green, blue per pixel, no row padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Far beyond any picture this program shows; a file declaring more is refused before
// anything is allocated for it.
inline constexpr std::int64_t maxPicturePixels = std::int64_t{1} << 24;

inline bool exceedsPictureLimit(std::int64_t width, std::int64_t height) {
    return width * height > maxPicturePixels;
}

inline std::string tooLargeText(std::int64_t width, std::int64_t height) {
    return "Picture too large: " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
}

} // namespace pictures
