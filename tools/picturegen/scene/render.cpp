/*
 * Renders the scene into linear radiance by following one ray through each pixel and adding more
 * where neighbours differ. A ray is first clipped to the box around the monument and marched
 * through the distance field there; failing that, it may meet the lawn, whose crossing is computed
 * directly, or else it shows the backdrop. Hits are shaded by surface kind and faded towards the
 * horizon colour with distance.
 */
#include "tools/picturegen/scene/render.h"

#include "tools/picturegen/scene/backdrop.h"
#include "tools/picturegen/scene/layout.h"
#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/model.h"
#include "tools/picturegen/scene/shading.h"

namespace picturegen::scene {

namespace {

struct Camera {
    Vec3 position, forward, right, up;
    float halfWidth;  // tangent of half the horizontal field of view
    float halfHeight; // the same, vertically
};

// Right and up come from cross products with the world's vertical, so the view direction must not
// be vertical itself, or the product is zero. The vertical extent follows the picture's shape to
// keep pixels square: 0.70 at 1200 x 800 gives about 0.467.
Camera makeCamera(const CameraSetup& setup, int width, int height) {
    const Vec3 forward = normalize(setup.target - setup.position);
    const Vec3 right = normalize(cross(Vec3{0, 1, 0}, forward));
    const Vec3 up = cross(forward, right);
    return {setup.position,  forward,
            right,           up,
            setup.halfWidth, setup.halfWidth * float(height) / float(width)};
}

// Entry and exit distances of a ray through an axis-aligned box; false if it misses.
bool rayBox(Vec3 origin, Vec3 dir, Vec3 lo, Vec3 hi, float& tNear, float& tFar) {
    // Starting at zero makes a box behind the origin count as a miss and an origin inside the box
    // enter at once.
    tNear = 0.0f;
    tFar = 1e9f;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray almost parallel to these two faces never crosses them usefully, so it is only
        // checked for lying between them, which also avoids dividing by zero.
        if (std::fabs(d[axis]) < 1e-9f) {
            if (o[axis] < l[axis] || o[axis] > h[axis])
                return false;
            continue;
        }
        float t0 = (l[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        tNear = std::max(tNear, t0);
        tFar = std::min(tFar, t1);
    }
    return tNear <= tFar;
}

// Marches from tNear to tFar; returns the hit distance or a negative value.
float march(Vec3 origin, Vec3 dir, float tNear, float tFar) {
    // The accepted gap grows with distance, 2 mm at 5 m, because far detail covers less of the
    // picture. Steps are cut to 90% since blended and carved shapes give only approximate
    // distances, and a full step might pass through a thin part. Running out of steps counts as a
    // miss.
    float t = tNear;
    for (int i = 0; i < 200 && t <= tFar; ++i) {
        const float d = sceneDistance(origin + dir * t);
        if (d < 0.0004f * t)
            return t;
        t += d * 0.9f;
    }
    return -1.0f;
}

Vec3 normalAt(Vec3 p) {
    constexpr float e = 0.0012f;
    // The four offsets are corners of a tetrahedron and sum to zero, so the common distance
    // cancels and the gradient remains. This takes four scene evaluations instead of the six of
    // central differences.
    const Vec3 a{e, -e, -e}, b{-e, -e, e}, c{-e, e, -e}, d{e, e, e};
    return normalize(a * sceneDistance(p + a) + b * sceneDistance(p + b) +
                     c * sceneDistance(p + c) + d * sceneDistance(p + d));
}

Vec3 trace(Vec3 origin, Vec3 dir, const GrayImage& lettering, const LetteringPanel& panel) {
    constexpr float lawnReach = 45.0f; // beyond it the backdrop's trees stand
    float t = -1.0f;
    float tNear = 0, tFar = 0;
    if (rayBox(origin, dir, monumentBoundMin, monumentBoundMax, tNear, tFar))
        t = march(origin, dir, tNear, tFar);
    // From a camera at y = -0.4 the ground lies 0.9 below, so a ray with dir.y = -0.03 meets the
    // lawn after 30 m, while flatter rays beyond the reach get the backdrop.
    if (t < 0.0f && dir.y < 0.0f) {
        const float tGround = (pedestalBottom - origin.y) / dir.y;
        if (tGround < lawnReach)
            t = tGround;
    }
    if (t < 0.0f)
        return backdropRadiance(dir);
    const Vec3 p = origin + dir * t;
    const Surface surface = surfaceAt(p);
    const Vec3 n = surface == Surface::Ground ? Vec3{0, 1, 0} : normalAt(p);
    const Vec3 colour = shadeSurface(p, n, dir, surface, lettering, panel);
    // Aerial haze over distance.
    const float haze = 1.0f - exp2Approx(-t * 0.006f);
    return mix(colour, skyRadiance(Vec3{dir.x, 0.0f, dir.z}), haze);
}

} // namespace

CameraSetup photographersCamera() {
    // The eye is 0.9 above the ground and below the pedestal's top, so the monument is seen from
    // slightly beneath.
    return {{-3.2f, -0.4f, -5.0f}, {-1.75f, 0.9f, 0.0f}, 0.70f};
}

LinearImage renderLinear(int width, int height, const CameraSetup& setup,
                         const GrayImage& lettering) {
    const Camera camera = makeCamera(setup, width, height);
    const LetteringPanel panel = letteringPanel(lettering.width, lettering.height);
    auto sample = [&](float px, float py) {
        const float sx = 2.0f * px / float(width) - 1.0f;
        // Rows run downwards while the camera's up axis points upwards, hence the flipped sign.
        const float sy = 1.0f - 2.0f * py / float(height);
        const Vec3 dir = normalize(camera.forward + camera.right * (sx * camera.halfWidth) +
                                   camera.up * (sy * camera.halfHeight));
        return trace(camera.position, dir, lettering, panel);
    };
    const auto index = [width](int x, int y) {
        return std::size_t(y) * std::size_t(width) + std::size_t(x);
    };
    LinearImage image{width, height, std::vector<Vec3>(std::size_t(width) * std::size_t(height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[index(x, y)] = sample(float(x) + 0.5f, float(y) + 0.5f);
    // Where a pixel differs visibly from a neighbour (an edge, a letter), four more samples on
    // a rotated grid smooth it; plain areas keep their single sample.
    constexpr float offsets[4][2] = {
        {0.125f, 0.375f}, {0.375f, -0.125f}, {-0.125f, -0.375f}, {-0.375f, 0.125f}};
    constexpr float edgeContrast = 0.02f;
    // The square root roughly follows display brightness, so one threshold suits shadows and
    // highlights: 0.25 against 0.27 differs by about 0.02, and so does 0 against 0.0004.
    const auto tone = [](Vec3 c) {
        return Vec3{std::sqrt(std::max(c.x, 0.0f)), std::sqrt(std::max(c.y, 0.0f)),
                    std::sqrt(std::max(c.z, 0.0f))};
    };
    // Contrast is judged on this untouched copy; reading the image being refined would make the
    // choice depend on the scan order.
    const std::vector<Vec3> single = image.pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec3 centre = tone(single[index(x, y)]);
            float contrast = 0;
            for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, height - 1); ++ny) {
                for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, width - 1); ++nx) {
                    const Vec3 diff = abs(tone(single[index(nx, ny)]) - centre);
                    contrast = std::max({contrast, diff.x, diff.y, diff.z});
                }
            }
            if (contrast <= edgeContrast)
                continue;
            Vec3 sum = single[index(x, y)];
            for (const auto& offset : offsets)
                sum += sample(float(x) + 0.5f + offset[0], float(y) + 0.5f + offset[1]);
            // The first sample and the four extra ones weigh the same, a fifth each.
            image.pixels[index(x, y)] = sum * 0.2f;
        }
    }
    return image;
}

} // namespace picturegen::scene
