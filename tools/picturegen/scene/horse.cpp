/*
 * Models a horse as a signed distance built from round cones and spheres that are blended smoothly
 * into each other. shapeHorse runs once per pose and wraps the head with neck, the tail and each
 * leg in a bounding sphere; horseDistance then starts from the trunk and blends in just the parts
 * whose sphere comes close enough to matter. The joint positions appear both in the part functions
 * and in the spheres, so the two must be changed together.
 */
#include "tools/picturegen/scene/horse.h"

#include "tools/picturegen/scene/math.h"
#include "tools/picturegen/scene/sdf.h"

#include <initializer_list>

namespace picturegen::scene {

namespace {

// Squeezes a shape sideways: horses are narrower than they are deep.
Vec3 narrow(Vec3 p, float factor) {
    // Stretching the query point makes the shape 1 / factor as wide: at 1.15 a radius of 0.28
    // reaches only about 0.24 sideways. Callers divide the distance by the same factor, because
    // the stretched space overstates sideways lengths and a ray could otherwise step too far. The
    // axis points are not stretched, so they need z = 0 to stay where they are.
    return {p.x, p.y, p.z * factor};
}

// Three tapering segments joined at the knee and fetlock, with a slightly thicker ball for the
// knee. Only topRadius differs between legs: 0.10 in front, 0.14 behind, where the thigh is
// heavier.
float legDistance(Vec3 p, const Leg& leg, float topRadius) {
    float d = sdRoundCone(p, leg.top, leg.knee, topRadius, 0.05f);
    d = smin(d, sdSphere(p, leg.knee, 0.058f), 0.03f);
    d = smin(d, sdRoundCone(p, leg.knee, leg.fetlock, 0.045f, 0.036f), 0.03f);
    d = smin(d, sdRoundCone(p, leg.fetlock, leg.hoof, 0.042f, 0.052f), 0.03f);
    return d;
}

// The trunk is a barrel with balls added for the chest, the withers and the hindquarters. The
// hindquarters reach back to x = -0.78, so the tail's root at -0.74 starts just inside them.
float bodyDistance(Vec3 p) {
    const Vec3 q = narrow(p, 1.15f);
    float d = sdRoundCone(q, {-0.36f, 1.03f, 0}, {0.28f, 1.0f, 0}, 0.28f, 0.27f);
    d = smin(d, sdSphere(q, {0.40f, 1.03f, 0}, 0.24f), 0.16f);
    d = smin(d, sdSphere(q, {0.22f, 1.16f, 0}, 0.17f), 0.14f);
    d = smin(d, sdSphere(q, {-0.52f, 1.09f, 0}, 0.26f), 0.16f);
    return d / 1.15f;
}

// The head's frame: the poll (top of the head, between the ears), the unit direction down the
// face to the muzzle, and the unit direction the forehead faces.
struct Head {
    Vec3 poll, along, front;
    Vec3 at(float down, float forward) const { return poll + along * down + front * forward; }
};

// Measured from the poll down the face. The muzzle, the bit and the head's bounding ball all
// derive from it, so they move together.
constexpr float headLength = 0.53f;

// The front direction is the face direction turned a quarter turn in the x-y plane, so the two
// stay perpendicular at any lift. With a lift of 0 the face points along (0.6, -0.8), the front
// along (0.8, 0.6), and the muzzle lies near (1.06, 1.20).
Head headAt(float headLift) {
    const Vec3 poll{0.74f + 0.04f * headLift, 1.62f + 0.10f * headLift, 0};
    const Vec3 along = normalize(Vec3{0.30f + 0.14f * headLift, -0.40f + 0.14f * headLift, 0});
    return {poll, along, Vec3{-along.y, along.x, 0}};
}

float neckAndHeadDistance(Vec3 p, float headLift) {
    const Head head = headAt(headLift);
    const Vec3 q = narrow(p, 1.35f);
    float d = sdRoundCone(q, {0.40f, 1.18f, 0}, head.at(0.06f, -0.08f), 0.21f, 0.10f) / 1.35f;
    // The head: a straight face in front, broad jowls behind the eyes, a soft muzzle.
    const Vec3 h = narrow(p, 1.45f);
    float face =
        sdRoundCone(h, head.at(0.04f, 0.0f), head.at(headLength - 0.06f, -0.015f), 0.088f, 0.06f);
    face = smin(face, sdSphere(h, head.at(0.15f, -0.09f), 0.105f), 0.08f);
    face = smin(face, sdSphere(h, head.at(headLength - 0.055f, -0.04f), 0.06f), 0.05f);
    d = smin(d, face / 1.45f, 0.05f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 ear = head.at(0.0f, 0.01f) + Vec3{0, 0, 0.045f * side};
        d = smin(d, sdRoundCone(p, ear, ear + Vec3{-0.02f, 0.11f, 0.012f * side}, 0.026f, 0.008f),
                 0.02f);
    }
    // The mane: a flat crest arching along the top of the neck, carved into locks.
    const Vec3 maneStart{0.20f, 1.36f, 0};
    const Vec3 maneEnd = head.at(-0.02f, -0.07f);
    const Vec3 axis = maneEnd - maneStart;
    const float along = clamp01(dot(p - maneStart, axis) / dot(axis, axis));
    float mane = sdRoundCone(narrow(p, 2.2f), maneStart, maneEnd, 0.075f, 0.05f) / 2.2f;
    // Over the whole crest the phase runs to 34 radians, giving about five and a half waves, each
    // 4 mm deep. The clamped parameter holds the phase steady beyond both ends.
    mane += 0.004f * sinApprox(along * 34.0f);
    return smin(d, mane, 0.05f);
}

float tailDistance(Vec3 p, float lift) {
    const Vec3 root{-0.74f, 1.22f, 0};
    const Vec3 bend{-0.90f - 0.06f * lift, 1.12f + 0.08f * lift, 0};
    const Vec3 fall{-1.00f - 0.10f * lift, 0.88f + 0.08f * lift, 0};
    const Vec3 tip{-1.02f - 0.12f * lift, 0.58f + 0.08f * lift, 0.02f};
    float d = sdRoundCone(p, root, bend, 0.06f, 0.06f);
    d = smin(d, sdRoundCone(p, bend, fall, 0.06f, 0.048f), 0.04f);
    d = smin(d, sdRoundCone(p, fall, tip, 0.048f, 0.022f), 0.04f);
    // Carved strands running down the tail.
    return d + 0.004f * sinApprox(p.z * 55.0f);
}

struct Ball {
    Vec3 centre;
    float radius;
};

// A sphere holding all the given balls, with a little room for carved detail.
Sphere enclose(std::initializer_list<Ball> balls) {
    // The centre is the middle of the box around the ball centres, and the radius reaches the
    // farthest ball. Balls of radius 0.1 at x = 0 and 0.3 at x = 1 give a centre of 0.5 and a
    // radius of 0.81. The list must not be empty, since its first ball seeds the box.
    Vec3 lo = balls.begin()->centre, hi = lo;
    for (const Ball& b : balls) {
        lo = {std::min(lo.x, b.centre.x), std::min(lo.y, b.centre.y), std::min(lo.z, b.centre.z)};
        hi = {std::max(hi.x, b.centre.x), std::max(hi.y, b.centre.y), std::max(hi.z, b.centre.z)};
    }
    const Vec3 centre = (lo + hi) * 0.5f;
    float radius = 0;
    for (const Ball& b : balls)
        radius = std::max(radius, length(b.centre - centre) + b.radius);
    return {centre, radius + 0.01f};
}

} // namespace

Vec3 horseBit(const HorsePose& pose) {
    return headAt(pose.headLift).at(headLength - 0.09f, -0.05f);
}

HorseShape shapeHorse(const HorsePose& pose) {
    const Head head = headAt(pose.headLift);
    const float lift = pose.tailLift;
    HorseShape shape{pose, {}, {}, {}};
    // These balls repeat the points used by neckAndHeadDistance, with radii slightly larger than
    // the shapes they cover.
    shape.head = enclose({{{0.40f, 1.18f, 0}, 0.22f},
                          {{0.20f, 1.36f, 0}, 0.08f},
                          {head.poll + Vec3{-0.02f, 0.13f, 0}, 0.06f},
                          {head.at(0.15f, -0.09f), 0.11f},
                          {head.at(headLength - 0.05f, -0.035f), 0.07f}});
    shape.tail = enclose({{{-0.74f, 1.22f, 0}, 0.07f},
                          {{-0.90f - 0.06f * lift, 1.12f + 0.08f * lift, 0}, 0.07f},
                          {{-1.02f - 0.12f * lift, 0.58f + 0.08f * lift, 0.02f}, 0.07f},
                          {{-1.00f - 0.10f * lift, 0.88f + 0.08f * lift, 0}, 0.07f}});
    const Leg* legs[4] = {&pose.frontLeft, &pose.frontRight, &pose.hindLeft, &pose.hindRight};
    for (int i = 0; i < 4; ++i) {
        const Leg& leg = *legs[i];
        // The index order, front pair before hind pair, and the two top radii must match the calls
        // in horseDistance.
        shape.legs[i] = enclose({{leg.top, i < 2 ? 0.10f : 0.14f},
                                 {leg.knee, 0.06f},
                                 {leg.fetlock, 0.045f},
                                 {leg.hoof, 0.055f}});
    }
    return shape;
}

float horseDistance(Vec3 p, const HorseShape& horse) {
    float d = bodyDistance(p);
    // A part whose bounding sphere lies beyond the blend seam cannot change the result.
    auto blend = [&](const Sphere& bound, float seam, auto part) {
        // The test and the blend share one seam width; a wider blend would leave a visible step
        // where a part gets skipped. With d = 0.5 and a seam of 0.12, the part is evaluated only
        // if its sphere is nearer than 0.62. It is passed as a callable so that a skipped part
        // costs nothing.
        if (sdSphere(p, bound.centre, bound.radius) < d + seam)
            d = smin(d, part(), seam);
    };
    const HorsePose& pose = horse.pose;
    blend(horse.head, 0.12f, [&] { return neckAndHeadDistance(p, pose.headLift); });
    blend(horse.tail, 0.06f, [&] { return tailDistance(p, pose.tailLift); });
    blend(horse.legs[0], 0.08f, [&] { return legDistance(p, pose.frontLeft, 0.10f); });
    blend(horse.legs[1], 0.08f, [&] { return legDistance(p, pose.frontRight, 0.10f); });
    blend(horse.legs[2], 0.1f, [&] { return legDistance(p, pose.hindLeft, 0.14f); });
    blend(horse.legs[3], 0.1f, [&] { return legDistance(p, pose.hindRight, 0.14f); });
    return d;
}

} // namespace picturegen::scene
