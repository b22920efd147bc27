#pragma once

#include "tools/picturegen/scene/render.h"

#include "tools/picturegen/coverage.h"

namespace picturegen::scene {

// Develops scene radiance like a camera would: tone curve, a touch of lens softness and
// vignetting, and fine film grain from a fixed seed.
RgbImage develop(const LinearImage& radiance);

} // namespace picturegen::scene
