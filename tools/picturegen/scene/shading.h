#pragma once

#include "tools/picturegen/scene/model.h"
#include "tools/picturegen/scene/vec.h"

#include "tools/picturegen/coverage.h"

namespace picturegen::scene {

// Light leaving the surface at p (normal n) towards the camera (view = direction from camera).
// The lettering mask, if it covers p, turns the pedestal's stone red.
Vec3 shadeSurface(Vec3 p, Vec3 n, Vec3 view, Surface surface, const GrayImage& lettering,
                  const LetteringPanel& panel);

} // namespace picturegen::scene
