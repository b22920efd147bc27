/*
 * Turns linear scene radiance into an 8-bit RGB picture. Edge darkening and glare act on linear
 * light, then each channel passes through the tone curve and gamma encoding. Softness and grain
 * come last, on display values, because the grain is measured in final 8-bit steps. The grain
 * depends only on pixel position and channel, so equal input gives an equal picture.
 */
#include "tools/picturegen/scene/film.h"

#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/noise.h"

#include <cstdint>

namespace picturegen::scene {

namespace {

// Filmic shoulder (a common fit of the ACES curve): bright sky keeps some gradation.
float toneCurve(float x) {
    x = std::max(x, 0.0f);
    // An input of 1 gives 2.54 / 3.16, about 0.80. The fraction passes 1 at inputs of roughly 7.2,
    // and the clamp turns everything brighter into plain white.
    return clamp01((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f));
}

float encodeGamma(float linear) {
    return powApprox(linear, 1.0f / 2.2f);
}

// Zero-mean grain with a triangular distribution (two uniform values summed), in units of one
// 8-bit step.
float grain(int x, int y, int channel) {
    // Each channel number owns two hash seeds, so channels 0 to 3 use seeds 0 to 7 and none of
    // them reuses another's values.
    const float a = unitFromHash(hash3(x, y, 2 * channel));
    const float b = unitFromHash(hash3(x, y, 2 * channel + 1));
    return a + b - 1.0f;
}

// Box blur along rows and then columns, clamped at the borders.
std::vector<Vec3> boxBlur(const std::vector<Vec3>& source, int w, int h, int radius) {
    // Two passes read 2 * (2 * radius + 1) pixels instead of the square of that width: 18 instead
    // of 81 for radius 4. Repeating the border pixel keeps the weights summing to one, so the
    // edges do not darken.
    std::vector<Vec3> rows(source.size()), out(source.size());
    const float scale = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec3 sum;
            for (int k = -radius; k <= radius; ++k)
                sum += source[std::size_t(y) * std::size_t(w) +
                              std::size_t(std::clamp(x + k, 0, w - 1))];
            rows[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum * scale;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec3 sum;
            for (int k = -radius; k <= radius; ++k)
                sum += rows[std::size_t(std::clamp(y + k, 0, h - 1)) * std::size_t(w) +
                            std::size_t(x)];
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = sum * scale;
        }
    return out;
}

} // namespace

RgbImage develop(const LinearImage& radiance) {
    const int w = radiance.width, h = radiance.height;
    std::vector<Vec3> exposed(radiance.pixels.size());
    const float cx = float(w) / 2, cy = float(h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            // Both axes are divided by half the width, which keeps the falloff round: 10% at the
            // middle of the left edge, about 14% in the corner of a 3:2 picture.
            const float rx = (float(x) - cx) / cx, ry = (float(y) - cy) / cx;
            exposed[i] = radiance.pixels[i] * (1.0f - 0.10f * (rx * rx + ry * ry));
        }
    }
    // Veiling glare: a little light scattered in the lens spreads over its neighbourhood.
    const std::vector<Vec3> glare = boxBlur(boxBlur(exposed, w, h, 4), w, h, 4);
    std::vector<Vec3> display(exposed.size());
    for (std::size_t i = 0; i < exposed.size(); ++i) {
        const Vec3 c = mix(exposed[i], glare[i], 0.04f);
        display[i] = {encodeGamma(toneCurve(c.x)), encodeGamma(toneCurve(c.y)),
                      encodeGamma(toneCurve(c.z))};
    }
    RgbImage image{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 3)};
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return display[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Lens softness: a light 3 x 3 blur mixed into the sharp image.
            const Vec3 blurred =
                (at(x, y) * 4.0f +
                 (at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1)) * 2.0f +
                 at(x - 1, y - 1) + at(x + 1, y - 1) + at(x - 1, y + 1) + at(x + 1, y + 1)) *
                (1.0f / 16.0f);
            // The centre pixel ends up with a weight of 0.4 + 0.6 * 4/16 = 0.55.
            const Vec3 soft = mix(at(x, y), blurred, 0.6f);
            const float luminanceGrain = grain(x, y, 0) * 1.7f;
            const float channels[3] = {soft.x, soft.y, soft.z};
            for (int c = 0; c < 3; ++c) {
                const float value =
                    channels[c] * 255.0f + luminanceGrain + grain(x, y, c + 1) * 0.5f;
                // Grain can lift a white pixel to 257, which would wrap to 1 in a byte, so the
                // clamp must come before the cast.
                image.rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + std::size_t(c)] =
                    std::uint8_t(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return image;
}

} // namespace picturegen::scene
