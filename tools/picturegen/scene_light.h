#pragma once

// The daylight of the photograph: a high sun from the front left and a clear, pale sky.

#include "scene_vec.h"

namespace picturegen::scene {

inline const Vec3 sunDirection = normalize(Vec3{-0.76f, 0.60f, -0.20f});
inline constexpr Vec3 sunColour{2.60f, 2.44f, 2.14f};
inline constexpr Vec3 skyAmbient{0.17f, 0.22f, 0.31f};
inline constexpr Vec3 bounceColour{0.15f, 0.14f, 0.12f};

} // namespace picturegen::scene
