/*
 * Gives the light arriving from a direction where no solid object stands, from the direction
 * alone. The layers are tested from near to far, trees, then hills, then sky, and the first whose
 * skyline rises above the direction wins. Haze, the sky colour at the horizon, is mixed into trees
 * and hills so that they fade into the distance.
 */
#include "tools/picturegen/scene/backdrop.h"

#include "tools/picturegen/scene/light.h"
#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/noise.h"

namespace picturegen::scene {

namespace {

// Smooth noise along one coordinate, in [0, 1].
float ridge(float x, float seed, int octaves) {
    return fractalNoise(Vec3{x, seed, 0.37f * seed}, octaves);
}

} // namespace

Vec3 skyRadiance(Vec3 dir) {
    const Vec3 horizon{1.34f, 1.52f, 1.78f};
    const Vec3 zenith{0.72f, 1.01f, 1.68f};
    // Directions below the horizon take the horizon's colour.
    const float up = clamp01(dir.y);
    Vec3 sky = mix(horizon, zenith, powApprox(up, 0.8f));
    const float towardsSun = std::max(dot(dir, sunDirection), 0.0f);
    return sky + Vec3{0.16f, 0.14f, 0.10f} * powApprox(towardsSun, 5.0f);
}

Vec3 backdropRadiance(Vec3 dir) {
    const float elevation = dir.y;
    const Vec3 haze = skyRadiance(Vec3{dir.x, 0.0f, dir.z});
    // With noise in [0, 1] the trees reach at most 0.046 and the hills 0.068, so higher directions
    // can skip the noise.
    if (elevation > 0.12f)
        return skyRadiance(dir);
    const float azimuth = atan2Approx(dir.x, dir.z);
    const float treeTop =
        0.008f + 0.026f * ridge(azimuth * 9.0f, 3.0f, 2) + 0.012f * ridge(azimuth * 55.0f, 7.0f, 2);
    // The tree line is at least 0.008, so directions below the horizon also end here.
    if (elevation < treeTop) {
        // Sunlit and shaded clumps of foliage, softened by the haze of the distance.
        const float clump = fractalNoise(Vec3{azimuth * 70.0f, elevation * 70.0f, 1.0f}, 3);
        const float crownLight = smoothstep(-0.02f, treeTop, elevation); // tops catch the sun
        const Vec3 foliage = Vec3{0.05f, 0.08f, 0.035f} * (0.4f + 1.0f * clump + 0.6f * crownLight);
        return mix(foliage, haze, 0.12f);
    }
    const float hillTop = 0.018f + 0.05f * ridge(azimuth * 2.4f + 1.0f, 11.0f, 3);
    if (elevation < hillTop) {
        const float shade = ridge(azimuth * 14.0f, 5.0f, 2);
        // Hills take half their colour from the haze, trees only 12 per cent, which sets the hills
        // farther back.
        return mix(Vec3{0.42f, 0.52f, 0.64f} * (0.9f + 0.2f * shade), haze, 0.5f);
    }
    return skyRadiance(dir);
}

} // namespace picturegen::scene
