#pragma once

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

// The car with its floor, walls, wheels, axle, pole and yoke.
float chariotDistance(Vec3 p);

// The canopy: four slim columns on the car carrying a roof with a small dome.
float canopyDistance(Vec3 p);

} // namespace picturegen::scene
