#pragma once

// The daylight of the photograph: a high sun from the front left and a clear, pale sky.

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

inline const Vec3 sunDirection = normalize(Vec3{-0.80f, 0.54f, -0.34f});
inline constexpr Vec3 sunColour{2.60f, 2.44f, 2.14f};
inline constexpr Vec3 skyAmbient{0.13f, 0.17f, 0.25f};
inline constexpr Vec3 bounceColour{0.11f, 0.10f, 0.085f};

} // namespace picturegen::scene
