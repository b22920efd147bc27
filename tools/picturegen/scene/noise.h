#pragma once

// Deterministic hash noise: the same input gives the same value on every run and build.

#include "tools/picturegen/scene/vec.h"

#include <cstdint>

namespace picturegen::scene {

inline std::uint32_t hash32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::int32_t z) {
    return hash32(std::uint32_t(x) * 73856093U ^ hash32(std::uint32_t(y) * 19349663U) ^
                  hash32(std::uint32_t(z) * 83492791U + 0x9e3779b9U));
}

// Uniform value in [0, 1) from a hash.
inline float unitFromHash(std::uint32_t h) {
    return float(h >> 8) * (1.0f / 16777216.0f);
}

// Smooth value noise in [0, 1].
inline float valueNoise(Vec3 p) {
    const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const auto ix = std::int32_t(fx), iy = std::int32_t(fy), iz = std::int32_t(fz);
    const float tx = p.x - fx, ty = p.y - fy, tz = p.z - fz;
    const float ux = tx * tx * (3 - 2 * tx), uy = ty * ty * (3 - 2 * ty),
                uz = tz * tz * (3 - 2 * tz);
    float corner[8];
    for (int i = 0; i < 8; ++i)
        corner[i] = unitFromHash(hash3(ix + (i & 1), iy + ((i >> 1) & 1), iz + (i >> 2)));
    const float x00 = mix(corner[0], corner[1], ux), x10 = mix(corner[2], corner[3], ux);
    const float x01 = mix(corner[4], corner[5], ux), x11 = mix(corner[6], corner[7], ux);
    return mix(mix(x00, x10, uy), mix(x01, x11, uy), uz);
}

// A few octaves of value noise, in [0, 1].
inline float fractalNoise(Vec3 p, int octaves) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(p) * weight;
        total += weight;
        p = p * 2.03f + Vec3{17.1f, 5.3f, 9.7f};
        weight *= 0.5f;
    }
    return sum / total;
}

} // namespace picturegen::scene
