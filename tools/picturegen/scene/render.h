#pragma once

#include "tools/picturegen/scene/vec.h"

#include "tools/picturegen/coverage.h"

#include <vector>

namespace picturegen::scene {

// Scene radiance per pixel, before it is developed into 8-bit colour.
struct LinearImage {
    int width = 0;
    int height = 0;
    std::vector<Vec3> pixels; // row-major, top row first
};

struct CameraSetup {
    Vec3 position, target;
    float halfWidth; // tangent of half the horizontal field of view
};

// The photographer's stand: low, in front of the monument and a little to its left.
CameraSetup photographersCamera();

// Renders the monument through the given camera, with a few samples per pixel.
LinearImage renderLinear(int width, int height, const CameraSetup& setup,
                         const GrayImage& lettering);

} // namespace picturegen::scene
