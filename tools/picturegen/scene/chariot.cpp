/*
 * Models the chariot and its canopy as signed distance fields: a function takes a point and
 * returns roughly its distance to the nearest surface, negative inside. Parts are joined with
 * std::min, blended softly with smin, and cut with std::max. Symmetric parts are evaluated once on
 * a point folded by absolute value, so one wheel or wall serves both sides. The car and the canopy
 * are separate fields that share the layout's floor height and car ends, so a change there moves
 * both.
 */
#include "tools/picturegen/scene/chariot.h"

#include "tools/picturegen/scene/layout.h"
#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/sdf.h"

#include <numbers>

namespace picturegen::scene {

namespace {

constexpr int spokeCount = 12;
// x grows from the front of the car to its back, so both offsets move the columns inwards.
constexpr float columnX[2] = {chariotFront + 0.12f, chariotBack - 0.08f};
constexpr float columnZ = 0.50f;
constexpr float roofBottom = 2.62f;
constexpr float roofCentreX = (columnX[0] + columnX[1]) / 2;

// Wheel in its own frame: centred at the origin, turning about z.
float wheelDistance(Vec3 p) {
    const float radial = std::sqrt(p.x * p.x + p.y * p.y);
    // The rim: a ring with a flat tread.
    const float rimQ = radial - wheelRadius;
    // Distance from the rim's circle and z form a flat cross-section; y plays no part. Subtracting
    // 0.015 rounds the edges and widens the rim to 0.045 on both sides of wheelRadius.
    float d = sdBox(Vec3{rimQ, 0, p.z}, Vec3{0.03f, 0, 0.035f}) - 0.015f;
    // The hub is thicker towards +z, which is the outer side once the caller has mirrored the
    // point.
    d = std::min(d, sdRoundCone(p, {0, 0, -0.12f}, {0, 0, 0.14f}, 0.06f, 0.095f));
    // Spokes by angular repetition: fold the point into the nearest spoke's sector.
    const float sector = 2 * std::numbers::pi_v<float> / spokeCount;
    const float angle = atan2Approx(p.y, p.x);
    // Twelve spokes make sectors of 30 degrees: a point at 50 degrees snaps to 60 and, turned back
    // by 60, lies at -10 degrees beside the one spoke modelled along +x.
    const float snapped = std::round(angle / sector) * sector;
    const float c = cosApprox(snapped), s = sinApprox(snapped);
    const Vec3 local{c * p.x + s * p.y, -s * p.x + c * p.y, p.z};
    // Both ends are buried, the inner one in the hub and the outer one in the rim, so no gap
    // shows.
    d = std::min(d, sdRoundCone(local, {0.06f, 0, 0}, {wheelRadius - 0.02f, 0, 0}, 0.026f, 0.018f));
    return d;
}

float carDistance(Vec3 p) {
    const float midX = (chariotFront + chariotBack) / 2;
    const float halfLength = (chariotBack - chariotFront) / 2;
    float d = sdRoundBox(p - Vec3{midX, chariotFloorTop - 0.06f, 0},
                         {halfLength, 0.06f, chariotHalfWidth}, 0.02f);
    // Side walls whose top falls from the front towards the open back.
    const Vec3 wallHalf{halfLength, 0.34f, 0.03f};
    // The wall top drops 0.32 over the length of the car, from 1.30 at the front to 0.98 at the
    // back.
    const float slope = 0.32f / (chariotBack - chariotFront);
    const Vec3 topNormal = normalize(Vec3{slope, 1, 0});
    const Vec3 topPoint{chariotFront, 1.30f, 0};
    // Negative below the sloping plane and positive above it, so the std::max that follows cuts
    // off the part of the wall above the slope.
    const float belowTop = dot(p - topPoint, topNormal);
    const Vec3 mirrored{p.x, p.y, std::fabs(p.z)};
    // The wall's lower edge lies 0.04 below the floor top, inside the floor slab, so the two join
    // without a seam.
    const Vec3 wallCentre{midX, chariotFloorTop + 0.30f, chariotHalfWidth - 0.03f};
    float wall = std::max(sdRoundBox(mirrored - wallCentre, wallHalf, 0.015f), belowTop);
    // A rounded rail along the wall top and a wheel-like medallion on the panel.
    const Vec3 railA{chariotFront, 1.30f, chariotHalfWidth - 0.03f};
    const Vec3 railB{chariotBack, 1.30f - slope * (chariotBack - chariotFront),
                     chariotHalfWidth - 0.03f};
    wall = std::min(wall, sdCapsule(mirrored, railA, railB, 0.035f));
    wall = std::min(wall, sdTorusZ(mirrored - Vec3{midX + 0.1f, 1.0f, chariotHalfWidth + 0.005f},
                                   0.13f, 0.022f));
    d = std::min(d, wall);
    // The front: a panel rising to a rounded top, like a prow.
    float front = sdRoundBox(p - Vec3{chariotFront + 0.02f, 1.06f, 0},
                             {0.035f, 0.30f, chariotHalfWidth}, 0.03f);
    // The bar runs at 1.36, the height where the panel ends (1.06 + 0.30), and so rounds off its
    // upper edge.
    front = std::min(front, sdCapsule(p, {chariotFront, 1.36f, -chariotHalfWidth + 0.02f},
                                      {chariotFront, 1.36f, chariotHalfWidth - 0.02f}, 0.045f));
    d = std::min(d, front);
    return d;
}

} // namespace

float chariotDistance(Vec3 p) {
    float d = carDistance(p);
    const Vec3 mirrored{p.x, p.y, std::fabs(p.z)};
    // Subtracting the centre moves the point into the wheel's own frame. The mirrored z is not
    // negative, so wheelCentre.z has to be positive for both wheels to appear.
    d = std::min(d, wheelDistance(mirrored - wheelCentre));
    d = std::min(d, sdCapsule(p, {wheelCentre.x, wheelCentre.y, -wheelCentre.z},
                              {wheelCentre.x, wheelCentre.y, wheelCentre.z}, 0.04f));
    // The pole ends 0.04 below the yoke's axis; with radii of 0.035 and 0.032 the two still
    // overlap.
    d = std::min(d, sdCapsule(p, {chariotFront, chariotFloorTop - 0.02f, 0},
                              {yokeX, yokeY - 0.04f, 0}, 0.035f));
    d = std::min(d, sdCapsule(p, {yokeX, yokeY, -0.98f}, {yokeX, yokeY, 0.98f}, 0.032f));
    return d;
}

float canopyDistance(Vec3 p) {
    const Vec3 mirrored{p.x, p.y, std::fabs(p.z)};
    // Larger than real distances in the scene, so the first column replaces it.
    float d = 1e9f;
    for (float x : columnX) {
        // Two x positions and the mirrored z give the four columns.
        const Vec3 q = mirrored - Vec3{x, 0, columnZ};
        const float shaftMid = (chariotFloorTop + roofBottom) / 2;
        const float shaftHalf = (roofBottom - chariotFloorTop) / 2;
        float column = sdCylinderY(q - Vec3{0, shaftMid, 0}, 0.03f, shaftHalf);
        // The shaft widens from 0.03 to 0.06 just under the roof, and a small ball forms its foot;
        // smin blends both into the shaft.
        column = smin(column,
                      sdRoundCone(q, {0, roofBottom - 0.16f, 0}, {0, roofBottom, 0}, 0.03f, 0.06f),
                      0.03f);
        column = smin(column, sdSphere(q, {0, chariotFloorTop + 0.05f, 0}, 0.05f), 0.03f);
        d = std::min(d, column);
    }
    // The roof reaches 0.16 beyond the column axes in x and z.
    const float roofHalfX = (columnX[1] - columnX[0]) / 2 + 0.16f;
    const float roofHalfZ = columnZ + 0.16f;
    // Roof slab with an overhanging cornice.
    d = std::min(d, sdRoundBox(p - Vec3{roofCentreX, roofBottom + 0.05f, 0},
                               {roofHalfX, 0.05f, roofHalfZ}, 0.025f));
    d = std::min(d, sdRoundBox(p - Vec3{roofCentreX, roofBottom + 0.13f, 0},
                               {roofHalfX - 0.06f, 0.04f, roofHalfZ - 0.06f}, 0.02f));
    // The dome: a squat half ellipsoid (shrunk vertically, so its distance is scaled back down).
    const float domeBase = roofBottom + 0.17f;
    const Vec3 dq = p - Vec3{roofCentreX, domeBase, 0};
    const float squash = 1.5f;
    // Stretching y by 1.5 lowers the dome to 0.52 / 1.5, about 0.35. Dividing by the same factor
    // keeps the result from exceeding the true distance, and -dq.y removes the half below the
    // base.
    const float dome =
        std::max(sdSphere(Vec3{dq.x, dq.y * squash, dq.z}, {}, 0.52f) / squash, -dq.y);
    d = std::min(d, dome);
    d = std::min(d, sdTorusY(dq, 0.5f, 0.03f));
    // A valance under the roof's edge, hung with a row of small drops.
    const Vec3 folded{std::fabs(p.x - roofCentreX), p.y, std::fabs(p.z)};
    const float valanceY = roofBottom - 0.035f;
    // On the folded point one strip stands for both long sides; the next one does the same for the
    // front and back.
    d = std::min(d, sdBox(folded - Vec3{0, valanceY, roofHalfZ - 0.03f},
                          {roofHalfX - 0.03f, 0.035f, 0.008f}));
    d = std::min(d, sdBox(folded - Vec3{roofHalfX - 0.03f, valanceY, 0},
                          {0.008f, 0.035f, roofHalfZ - 0.03f}));
    constexpr float dropSpacing = 0.12f;
    auto drop = [&](float along, float limit, Vec3 offset) {
        // Picks the nearest drop in the row: 0.31 along gives cell 3, centred at 0.36. Clamping
        // ends the row exactly at the limit, which need not be a multiple of the spacing: with a
        // limit of 0.58 the last drop sits at 0.58, after the one at 0.48.
        const float cell =
            std::clamp(std::round(along / dropSpacing), -limit / dropSpacing, limit / dropSpacing);
        return sdSphere(offset + Vec3{along - cell * dropSpacing, 0, 0}, {}, 0.026f);
    };
    // Drop centres lie 0.015 below the valance's lower edge; their radius of 0.026 keeps them
    // attached.
    const float dropY = p.y - (roofBottom - 0.085f);
    d = std::min(
        d, drop(p.x - roofCentreX, roofHalfX - 0.08f, {0, dropY, folded.z - (roofHalfZ - 0.03f)}));
    d = std::min(d, drop(p.z, roofHalfZ - 0.08f, {0, dropY, folded.x - (roofHalfX - 0.03f)}));
    // Finial on the dome and small knobs on the roof corners.
    d = std::min(d, sdRoundCone(p, {roofCentreX, domeBase + 0.33f, 0},
                                {roofCentreX, domeBase + 0.52f, 0}, 0.05f, 0.012f));
    const Vec3 corner{roofCentreX + roofHalfX - 0.09f, roofBottom + 0.21f, roofHalfZ - 0.09f};
    // Folds x about the roof's centre and shifts it back, because the corner is given in scene
    // coordinates. One sphere thus yields four knobs.
    const Vec3 cq{std::fabs(p.x - roofCentreX) + roofCentreX, p.y, std::fabs(p.z)};
    d = std::min(d, sdSphere(cq, corner, 0.055f));
    return d;
}

} // namespace picturegen::scene
