#include "scene_figures.h"

#include "scene_layout.h"
#include "scene_sdf.h"

namespace picturegen::scene {

namespace {

// A figure's upper body facing -x: torso, shoulders, neck, head and a tall crown.
// `waist` is where the torso starts, `s` scales the whole figure.
float upperBody(Vec3 p, Vec3 waist, float s) {
    const Vec3 chest = waist + Vec3{-0.02f * s, 0.36f * s, 0};
    const Vec3 flat{(p.x - waist.x) * 1.35f + waist.x, p.y, p.z}; // flatter front to back
    float d = sdRoundCone(flat, waist, chest, 0.14f * s, 0.165f * s) / 1.35f;
    const Vec3 shoulder = chest + Vec3{0, 0.06f * s, 0};
    d = smin(d,
             sdCapsule(p, shoulder + Vec3{0, 0, -0.16f * s}, shoulder + Vec3{0, 0, 0.16f * s},
                       0.068f * s),
             0.08f * s);
    const Vec3 head = shoulder + Vec3{-0.015f * s, 0.21f * s, 0};
    d = smin(d, sdCapsule(p, shoulder, head, 0.048f * s), 0.04f * s);
    d = smin(d, sdSphere(Vec3{p.x, (p.y - head.y) * 0.9f + head.y, p.z}, head, 0.092f * s),
             0.03f * s);
    d = smin(d, sdSphere(p, head + Vec3{-0.07f * s, -0.015f * s, 0}, 0.04f * s), 0.04f * s);
    // Crown: a slightly tapering drum with a knob on top.
    const Vec3 crownBase = head + Vec3{0.005f * s, 0.05f * s, 0};
    d = smin(d,
             sdRoundCone(p, crownBase, crownBase + Vec3{0, 0.16f * s, 0}, 0.085f * s, 0.062f * s),
             0.02f * s);
    d = std::min(d, sdSphere(p, crownBase + Vec3{0, 0.23f * s, 0}, 0.036f * s));
    return d;
}

float arm(Vec3 p, Vec3 shoulder, Vec3 elbow, Vec3 hand) {
    float d = sdRoundCone(p, shoulder, elbow, 0.052f, 0.04f);
    d = smin(d, sdRoundCone(p, elbow, hand, 0.038f, 0.032f), 0.03f);
    return smin(d, sdSphere(p, hand, 0.038f), 0.02f);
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
    constexpr float s = 1.1f;
    const Vec3 waist{0.24f, 1.24f, 0};
    float d = upperBody(p, waist, s);
    // Seat and lap, mostly behind the front panel.
    d = smin(d, sdRoundBox(p - Vec3{0.30f, 1.0f, 0}, {0.16f, 0.22f, 0.2f}, 0.05f), 0.06f);
    const Vec3 mirrored{p.x, p.y, std::fabs(p.z)};
    d = smin(d, sdRoundCone(mirrored, {0.22f, 1.24f, 0.1f}, {-0.04f, 1.22f, 0.11f}, 0.1f, 0.075f),
             0.06f);
    d = smin(d, arm(mirrored, {0.22f, 1.70f, 0.19f}, {0.07f, 1.46f, 0.23f}, reinHand), 0.04f);
    return d;
}

float warrior(Vec3 p) {
    constexpr float s = 1.12f;
    const Vec3 waist{0.88f, 1.50f, 0.08f};
    float d = upperBody(p, waist, s);
    // A long robe from the waist to the floor, flaring at the hem.
    const Vec3 flat{(p.x - waist.x) * 1.2f + waist.x, p.y, p.z};
    d = smin(d,
             sdRoundCone(flat, {waist.x, chariotFloorTop + 0.1f, waist.z}, waist, 0.22f, 0.16f) /
                 1.2f,
             0.08f);
    const Vec3 shoulderHeight{waist.x - 0.02f, waist.y + 0.44f, waist.z};
    // Near hand holds the bow upright, far hand is raised to the chest.
    d = smin(d, arm(p, shoulderHeight + Vec3{0, 0, -0.19f}, {0.80f, 1.70f, -0.2f}, bowGrip), 0.04f);
    d = smin(
        d, arm(p, shoulderHeight + Vec3{0, 0, 0.19f}, {0.80f, 1.68f, 0.32f}, {0.70f, 1.84f, 0.1f}),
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
