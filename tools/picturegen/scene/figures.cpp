#include "tools/picturegen/scene/figures.h"

#include "tools/picturegen/scene/layout.h"
#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/sdf.h"

namespace picturegen::scene {

namespace {

// Chest centre of a figure whose torso starts at `waist`, scaled by s.
Vec3 chestOf(Vec3 waist, float s) {
    return waist + Vec3{-0.01f * s, 0.30f * s, 0};
}

// Shoulder joint on one side (-1 near, +1 far).
Vec3 shoulderOf(Vec3 waist, float s, float side) {
    return chestOf(waist, s) + Vec3{0.01f * s, 0.08f * s, 0.19f * s * side};
}

// A figure's upper body facing -x: torso, shoulders, neck, head with hair and a tall crown.
float upperBody(Vec3 p, Vec3 waist, float s) {
    const Vec3 chest = chestOf(waist, s);
    const Vec3 flat{(p.x - waist.x) * 1.4f + waist.x, p.y, p.z}; // flatter front to back
    float d = sdRoundCone(flat, waist + Vec3{0, 0.04f * s, 0}, chest, 0.13f * s, 0.16f * s) / 1.4f;
    for (float side : {-1.0f, 1.0f}) {
        d = smin(d, sdSphere(p, shoulderOf(waist, s, side), 0.07f * s), 0.07f * s);
        d = smin(d, sdSphere(p, chest + Vec3{-0.06f * s, 0.02f * s, 0.075f * s * side}, 0.085f * s),
                 0.05f * s);
    }
    const Vec3 head = chest + Vec3{-0.02f * s, 0.30f * s, 0};
    d = smin(d, sdCapsule(p, chest + Vec3{0, 0.1f * s, 0}, head, 0.05f * s), 0.03f * s);
    // Necklace lying on the collarbones.
    d = std::min(d,
                 sdTorusY(p - (chest + Vec3{-0.02f * s, 0.075f * s, 0}), 0.085f * s, 0.013f * s));
    float face = sdSphere(Vec3{p.x, (p.y - head.y) * 0.88f + head.y, p.z}, head, 0.092f * s);
    face = smin(face, sdSphere(p, head + Vec3{-0.085f * s, -0.01f * s, 0}, 0.022f * s), 0.02f * s);
    face = smin(face, sdSphere(p, head + Vec3{-0.055f * s, -0.07f * s, 0}, 0.045f * s), 0.03f * s);
    d = smin(d, face, 0.02f * s);
    // Hair falling down the back to the shoulders.
    const Vec3 hairFlat{(p.x - head.x) * 1.5f + head.x, p.y, p.z};
    d = smin(d,
             sdRoundCone(hairFlat, head + Vec3{0.04f * s, 0, 0},
                         chest + Vec3{0.06f * s, 0.12f * s, 0}, 0.09f * s, 0.11f * s) /
                 1.5f,
             0.02f * s);
    // Crown: a tapering drum with a rim, ending in a spire.
    const Vec3 crownBase = head + Vec3{0.005f * s, 0.055f * s, 0};
    d = std::min(
        d, sdRoundCone(p, crownBase, crownBase + Vec3{0, 0.15f * s, 0}, 0.088f * s, 0.066f * s));
    d = std::min(d, sdTorusY(p - crownBase, 0.09f * s, 0.015f * s));
    d = smin(d,
             sdRoundCone(p, crownBase + Vec3{0, 0.15f * s, 0}, crownBase + Vec3{0, 0.27f * s, 0},
                         0.045f * s, 0.01f * s),
             0.02f * s);
    return d;
}

float arm(Vec3 p, Vec3 shoulder, Vec3 elbow, Vec3 hand) {
    float d = sdRoundCone(p, shoulder, elbow, 0.058f, 0.044f);
    d = smin(d, sdRoundCone(p, elbow, hand, 0.043f, 0.034f), 0.03f);
    // An armlet above the elbow.
    d = std::min(d, sdCapsule(p, shoulder + (elbow - shoulder) * 0.55f,
                              shoulder + (elbow - shoulder) * 0.62f, 0.054f));
    return smin(d, sdSphere(p, hand, 0.04f), 0.02f);
}

// Arc of a ring of radius ra (tube rb) around the +y axis of its frame, half-angle given by
// its sine and cosine.
float sdArc(Vec3 p, float sinHalf, float cosHalf, float ra, float rb) {
    p.x = std::fabs(p.x);
    const float k = cosHalf * p.x > sinHalf * p.y ? p.x * sinHalf + p.y * cosHalf
                                                  : std::sqrt(p.x * p.x + p.y * p.y);
    return std::sqrt(std::max(dot(p, p) + ra * ra - 2.0f * ra * k, 0.0f)) - rb;
}

float charioteer(Vec3 p) {
    constexpr float s = 1.2f;
    const Vec3 waist{0.24f, 1.24f, 0};
    float d = upperBody(p, waist, s);
    // Seat and lap, mostly behind the front panel.
    d = smin(d, sdRoundBox(p - Vec3{0.30f, 1.0f, 0}, {0.16f, 0.22f, 0.2f}, 0.05f), 0.06f);
    const Vec3 mirrored{p.x, p.y, std::fabs(p.z)};
    d = smin(d, sdRoundCone(mirrored, {0.22f, 1.24f, 0.1f}, {-0.04f, 1.22f, 0.11f}, 0.1f, 0.075f),
             0.06f);
    d = smin(d, arm(mirrored, shoulderOf(waist, s, 1.0f), {0.10f, 1.45f, 0.25f}, reinHand), 0.04f);
    return d;
}

float warrior(Vec3 p) {
    constexpr float s = 1.2f;
    const Vec3 waist{0.88f, 1.50f, 0.08f};
    float d = upperBody(p, waist, s);
    // A long robe from the waist to the floor, flaring at the hem and falling in folds.
    const Vec3 flat{(p.x - waist.x) * 1.2f + waist.x, p.y, p.z};
    float robe =
        sdRoundCone(flat, {waist.x, chariotFloorTop + 0.1f, waist.z}, waist, 0.22f, 0.16f) / 1.2f;
    robe += 0.004f * sinApprox(atan2Approx(p.z - waist.z, p.x - waist.x) * 9.0f);
    d = smin(d, robe, 0.08f);
    // Near hand holds the bow upright, far hand is raised to the chest.
    d = smin(d, arm(p, shoulderOf(waist, s, -1.0f), {0.82f, 1.68f, -0.2f}, bowGrip), 0.04f);
    d = smin(d, arm(p, shoulderOf(waist, s, 1.0f), {0.82f, 1.66f, 0.36f}, {0.70f, 1.84f, 0.12f}),
             0.04f);
    return d;
}

float bow(Vec3 p) {
    constexpr float radius = 0.75f;
    const Vec3 centre = bowGrip + Vec3{radius, 0, 0};
    // Frame of the arc: its +y axis points to -x in the world.
    const Vec3 q{p.y - centre.y, centre.x - p.x, p.z - centre.z};
    constexpr float sinHalf = 0.766f, cosHalf = 0.643f; // half-angle of 50 degrees
    float d = sdArc(q, sinHalf, cosHalf, radius, 0.022f);
    const Vec3 tipUp{centre.x - radius * cosHalf, centre.y + radius * sinHalf, centre.z};
    const Vec3 tipDown{tipUp.x, centre.y - radius * sinHalf, centre.z};
    return std::min(d, sdCapsule(p, tipUp, tipDown, 0.007f));
}

} // namespace

float figuresDistance(Vec3 p) {
    return std::min({charioteer(p), warrior(p), bow(p)});
}

} // namespace picturegen::scene
