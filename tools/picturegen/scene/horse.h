#pragma once

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

// The joints of one leg, from the body down to the hoof, in the horse's own frame
// (x forward, y up from the hooves, z to the horse's left).
struct Leg {
    Vec3 top, knee, fetlock, hoof;
};

struct HorsePose {
    Leg frontLeft, frontRight, hindLeft, hindRight;
    float headLift = 0; // raises the head and stretches the neck
    float tailLift = 0; // lifts the tail away from the hindquarters
};

struct Sphere {
    Vec3 centre;
    float radius = 0;
};

// A posed horse ready for distance queries: a bounding sphere around each part lets a query
// skip the parts that lie far from the point.
struct HorseShape {
    HorsePose pose;
    Sphere head, tail, legs[4];
};

HorseShape shapeHorse(const HorsePose& pose);

// Distance to a horse standing in its own frame; the caller moves points into that frame.
float horseDistance(Vec3 p, const HorseShape& horse);

// Where the reins meet the bit, in the horse's own frame.
Vec3 horseBit(const HorsePose& pose);

// Bounds of a horse in its own frame, for skipping it when a point is far away.
inline constexpr Vec3 horseBoundCentre{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 horseBoundHalf{1.3f, 1.02f, 0.34f};

} // namespace picturegen::scene
