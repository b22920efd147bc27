#pragma once

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

// The open sky along dir.
Vec3 skyRadiance(Vec3 dir);

// What lies far behind the monument along dir: sky, hazy hills and a distant line of trees.
Vec3 backdropRadiance(Vec3 dir);

} // namespace picturegen::scene
