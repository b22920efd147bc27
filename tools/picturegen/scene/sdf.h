#pragma once

// Signed distance primitives. Each returns a distance that never overestimates the true one,
// so the marcher can step by it safely.

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

inline float sdSphere(Vec3 p, Vec3 c, float r) {
    return length(p - c) - r;
}

inline float sdBox(Vec3 p, Vec3 halfSize) {
    const Vec3 q = abs(p) - halfSize;
    return length(max(q, 0.0f)) + std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
}

inline float sdRoundBox(Vec3 p, Vec3 halfSize, float r) {
    return sdBox(p, halfSize - Vec3{r, r, r}) - r;
}

inline float sdCapsule(Vec3 p, Vec3 a, Vec3 b, float r) {
    const Vec3 pa = p - a, ba = b - a;
    const float h = clamp01(dot(pa, ba) / dot(ba, ba));
    return length(pa - ba * h) - r;
}

// A capsule whose radius runs from r1 at a to r2 at b.
inline float sdRoundCone(Vec3 p, Vec3 a, Vec3 b, float r1, float r2) {
    const Vec3 ba = b - a;
    const float l2 = dot(ba, ba);
    const float rr = r1 - r2;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.0f / l2;
    const Vec3 pa = p - a;
    const float y = dot(pa, ba);
    const float z = y - l2;
    const Vec3 w = pa * l2 - ba * y;
    const float x2 = dot(w, w);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0 ? 1.0f : rr < 0 ? -1.0f : 0.0f) * rr * rr * x2;
    const float sz = z > 0 ? 1.0f : z < 0 ? -1.0f : 0.0f;
    const float sy = y > 0 ? 1.0f : y < 0 ? -1.0f : 0.0f;
    if (sz * a2 * z2 > k)
        return std::sqrt(x2 + z2) * il2 - r2;
    if (sy * a2 * y2 < k)
        return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

// Ring lying in the x-y plane around the z axis.
inline float sdTorusZ(Vec3 p, float major, float minor) {
    const float q = std::sqrt(p.x * p.x + p.y * p.y) - major;
    return std::sqrt(q * q + p.z * p.z) - minor;
}

// Ring lying in the x-z plane around the y axis.
inline float sdTorusY(Vec3 p, float major, float minor) {
    const float q = std::sqrt(p.x * p.x + p.z * p.z) - major;
    return std::sqrt(q * q + p.y * p.y) - minor;
}

// Upright cylinder around the y axis, from y = -halfHeight to +halfHeight.
inline float sdCylinderY(Vec3 p, float radius, float halfHeight) {
    const float dx = std::sqrt(p.x * p.x + p.z * p.z) - radius;
    const float dy = std::fabs(p.y) - halfHeight;
    return std::min(std::max(dx, dy), 0.0f) +
           length(Vec3{std::max(dx, 0.0f), std::max(dy, 0.0f), 0});
}

// Polynomial smooth minimum: blends two shapes over a seam of width k.
inline float smin(float a, float b, float k) {
    const float h = std::max(k - std::fabs(a - b), 0.0f) / k;
    return std::min(a, b) - h * h * k * 0.25f;
}

} // namespace picturegen::scene
