#include "tools/picturegen/scene/shading.h"

#include "tools/picturegen/scene/light.h"
#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/noise.h"

namespace picturegen::scene {

namespace {

// Penumbra of the sun: how much of it a point sees past the monument (0 = full shadow).
float softShadow(Vec3 origin, Vec3 dir) {
    constexpr float sharpness = 14.0f;
    float visible = 1.0f;
    float t = 0.02f;
    for (int i = 0; i < 56 && t < 7.0f; ++i) {
        const float d = sceneDistance(origin + dir * t);
        visible = std::min(visible, sharpness * d / t);
        if (visible < 0.002f)
            return 0.0f;
        t += std::clamp(d, 0.012f, 0.3f);
    }
    return smoothstep(0.0f, 1.0f, visible);
}

// How open the surface is to the sky around it, from a few probes along the normal.
float ambientOcclusion(Vec3 p, Vec3 n) {
    constexpr float probes[7] = {0.03f, 0.07f, 0.14f, 0.24f, 0.37f, 0.6f, 0.9f};
    float occlusion = 0, weight = 1;
    for (float h : probes) {
        occlusion += std::max(h - sceneDistance(p + n * h), 0.0f) * weight;
        weight *= 0.7f;
    }
    return clamp01(1.0f - 2.0f * occlusion);
}

float letteringCoverage(Vec3 p, const GrayImage& mask, const LetteringPanel& panel) {
    if (mask.width <= 0 || mask.height <= 0 ||
        mask.value.size() < std::size_t(mask.width) * std::size_t(mask.height) ||
        p.x < panel.left || p.x > panel.right || p.y > panel.top || p.y < panel.bottom)
        return 0;
    const float u = (p.x - panel.left) / (panel.right - panel.left) * float(mask.width) - 0.5f;
    const float v = (panel.top - p.y) / (panel.top - panel.bottom) * float(mask.height) - 0.5f;
    const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
    const float fx = u - float(x0), fy = v - float(y0);
    auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= mask.width || y >= mask.height)
            return 0.0f;
        return float(mask.value[std::size_t(y) * std::size_t(mask.width) + std::size_t(x)]) /
               255.0f;
    };
    return mix(mix(at(x0, y0), at(x0 + 1, y0), fx), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx),
               fy);
}

// Surface colour; `occlusion` darkens crevices where grime gathers on weathered stone.
Vec3 albedoAt(Vec3 p, Vec3 n, Surface surface, float occlusion, const GrayImage& lettering,
              const LetteringPanel& panel) {
    switch (surface) {
    case Surface::Marble: {
        // White marble with faint cloudy variation and a few grey veins.
        const float cloud = fractalNoise(p * 3.1f, 3);
        const float vein = std::fabs(fractalNoise(p * 1.7f + Vec3{3, 1, 7}, 3) - 0.5f);
        const float veinDark = 0.05f * (1.0f - smoothstep(0.0f, 0.025f, vein));
        const float grime = mix(0.78f, 1.0f, occlusion);
        const float tone = (0.84f + 0.05f * cloud - veinDark) * grime;
        // Broad patches where the stone has aged to a faint cream.
        const float age = smoothstep(0.45f, 0.75f, fractalNoise(p * 0.9f + Vec3{5, 2, 9}, 2));
        return Vec3{tone, tone * (0.985f - 0.015f * age), tone * (0.95f - 0.05f * age)};
    }
    case Surface::Pedestal: {
        const float grain = fractalNoise(p * 6.0f, 3);
        // Rain streaks running down from the cornice, fading lower down.
        const float streak =
            smoothstep(0.55f, 0.8f, fractalNoise(Vec3{p.x * 9, p.y * 0.6f, p.z * 9}, 2));
        const float fade = clamp01(1.0f + p.y * 0.9f);
        const float tone =
            (0.66f + 0.06f * grain - 0.07f * streak * fade) * mix(0.8f, 1.0f, occlusion);
        Vec3 stone{tone * 1.02f, tone * 0.97f, tone * 0.90f};
        if (n.z < -0.9f && std::fabs(p.z - panel.front) < 0.01f) {
            const float ink = letteringCoverage(p, lettering, panel);
            stone = mix(stone, Vec3{0.52f, 0.05f, 0.04f}, ink);
        }
        return stone;
    }
    case Surface::Ground:
        break;
    }
    const float patch = fractalNoise(p * 1.3f, 4);
    return Vec3{0.15f, 0.21f, 0.08f} * (0.75f + 0.5f * patch); // lawn
}

} // namespace

Vec3 shadeSurface(Vec3 p, Vec3 n, Vec3 view, Surface surface, const GrayImage& lettering,
                  const LetteringPanel& panel) {
    const float occlusion = ambientOcclusion(p, n);
    const Vec3 albedo = albedoAt(p, n, surface, occlusion, lettering, panel);
    const float facing = dot(n, sunDirection);
    // Wrapped diffuse: light creeps a little past the terminator, as in marble.
    const float wrap = surface == Surface::Marble ? 0.18f : 0.05f;
    const float diffuse = std::max((facing + wrap) / (1.0f + wrap), 0.0f);
    const float shadow = diffuse > 0.0f ? softShadow(p + n * 0.004f, sunDirection) : 0.0f;
    const Vec3 sky = skyAmbient * ((0.6f + 0.4f * n.y) * occlusion);
    const Vec3 bounce = bounceColour * ((0.5f - 0.5f * n.y) * occlusion);
    Vec3 light = sunColour * (diffuse * shadow) + sky + bounce;
    if (surface == Surface::Marble)
        light += Vec3{0.06f, 0.05f, 0.04f} * occlusion; // light scattered inside the stone
    Vec3 colour = albedo * light;
    const Vec3 halfway = normalize(sunDirection - view);
    const float gloss = surface == Surface::Marble ? 0.10f : 0.03f;
    colour += sunColour * (gloss * powApprox(std::max(dot(n, halfway), 0.0f), 30.0f) * shadow);
    return colour;
}

} // namespace picturegen::scene
