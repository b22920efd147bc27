#include "background_scene.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

RgbImage renderBackground(const GrayImage& pedestalLettering) {
    constexpr int width = 460;
    constexpr int height = 233;
    RgbImage image{width, height, std::vector<std::uint8_t>(width * height * 3)};
    const int pedTop = 170, pedLeft = 200, pedRight = 440;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double r = 226 + 12 * (1.0 - y / double(height));
            double g = r + 2, b = r + 8;
            if (y >= pedTop && x >= pedLeft && x < pedRight) {
                r = g = b = 205 - (y - pedTop) * 0.4;
                const int lw = pedestalLettering.width, lh = pedestalLettering.height;
                const int lx = x - (pedLeft + pedRight - lw) / 2, ly = y - (pedTop + 12);
                if (lx >= 0 && ly >= 0 && lx < lw && ly < lh) {
                    const double c = pedestalLettering.value[ly * lw + lx] / 255.0;
                    r = r * (1 - c) + 170 * c;
                    g = g * (1 - c) + 30 * c;
                    b = b * (1 - c) + 30 * c;
                }
            }
            std::uint8_t* p = &image.rgb[(y * width + x) * 3];
            p[0] = std::uint8_t(std::clamp(r, 0.0, 255.0));
            p[1] = std::uint8_t(std::clamp(g, 0.0, 255.0));
            p[2] = std::uint8_t(std::clamp(b, 0.0, 255.0));
        }
    }
    return image;
}

} // namespace picturegen
