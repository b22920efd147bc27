#pragma once

// The few transcendental functions the renderer needs, from plain arithmetic only. The C
// library chooses its code path by processor (with or without FMA), which may change the last
// bit of a result; these give the same bits on every machine and in every build.

#include <algorithm>
#include <cmath>

namespace picturegen::scene {

inline constexpr float pi = 3.14159265358979f;

inline float sinApprox(float x) {
    x -= std::round(x * (0.5f / pi)) * (2.0f * pi); // now within [-pi, pi]
    if (x > 0.5f * pi)
        x = pi - x;
    else if (x < -0.5f * pi)
        x = -pi - x;
    const float x2 = x * x;
    return x * (1.0f +
                x2 * (-1.0f / 6 +
                      x2 * (1.0f / 120 +
                            x2 * (-1.0f / 5040 + x2 * (1.0f / 362880 + x2 * (-1.0f / 39916800))))));
}

inline float cosApprox(float x) {
    return sinApprox(x + 0.5f * pi);
}

inline float atan2Approx(float y, float x) {
    const float ax = std::fabs(x), ay = std::fabs(y);
    const float hi = std::max(ax, ay);
    if (hi == 0.0f)
        return 0.0f;
    const float a = std::min(ax, ay) / hi;
    const float s = a * a;
    float r = ((-0.0464964749f * s + 0.15931422f) * s - 0.327622764f) * s * a + a;
    if (ay > ax)
        r = 0.5f * pi - r;
    if (x < 0.0f)
        r = pi - r;
    return y < 0.0f ? -r : r;
}

inline float exp2Approx(float x) {
    x = std::clamp(x, -126.0f, 126.0f);
    const float whole = std::floor(x);
    const float f = (x - whole) * 0.693147181f; // 2^frac = e^(frac ln 2)
    const float e =
        1.0f +
        f * (1.0f +
             f * (0.5f + f * (1.0f / 6 + f * (1.0f / 24 + f * (1.0f / 120 + f * (1.0f / 720))))));
    return std::ldexp(e, int(whole));
}

inline float log2Approx(float x) {
    int exponent = 0;
    float m = std::frexp(x, &exponent); // x = m * 2^exponent, m in [0.5, 1)
    if (m < 0.70710678f) {
        m *= 2.0f;
        --exponent;
    }
    const float z = (m - 1.0f) / (m + 1.0f), z2 = z * z;
    const float ln =
        2.0f * z * (1.0f + z2 * (1.0f / 3 + z2 * (1.0f / 5 + z2 * (1.0f / 7 + z2 / 9))));
    return float(exponent) + ln * 1.44269504f;
}

// x to the power y for x >= 0.
inline float powApprox(float x, float y) {
    return x <= 0.0f ? 0.0f : exp2Approx(y * log2Approx(x));
}

} // namespace picturegen::scene
