#pragma once

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

// The two figures in the car: the seated charioteer holding the reins and the standing
// warrior behind him with his bow.
float figuresDistance(Vec3 p);

} // namespace picturegen::scene
