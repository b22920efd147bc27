#pragma once

// Where the parts of the monument stand, in metres. The pedestal's top is y = 0, x runs
// from the horses' heads (left) to the back of the chariot (right), z away from the viewer.

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

// The horses' own frames face -x; each horse stands at (x, 0, z) of its frame origin, turned
// about the vertical by an angle given as its cosine and sine (positive turns the head to +z).
inline constexpr float horseX[4] = {-1.40f, -1.50f, -1.58f, -1.68f};
inline constexpr float horseZ[4] = {-0.82f, -0.28f, 0.26f, 0.80f};
inline constexpr float horseTurnCos[4] = {0.9848f, 0.9976f, 0.9986f, 0.9903f}; // -10, -4, 3, 8 deg
inline constexpr float horseTurnSin[4] = {-0.1736f, -0.0698f, 0.0523f, 0.1392f};

inline constexpr float chariotFloorTop = 0.77f;
inline constexpr float chariotFront = -0.22f;
inline constexpr float chariotBack = 1.32f;
inline constexpr float chariotHalfWidth = 0.58f;
inline constexpr Vec3 wheelCentre{0.62f, 0.62f, 0.78f}; // mirrored to -z for the near wheel
inline constexpr float wheelRadius = 0.58f;

inline constexpr float yokeX = -1.74f;
inline constexpr float yokeY = 1.28f;

// Charioteer's hands, where the reins start.
inline constexpr Vec3 reinHand{-0.12f, 1.45f, 0.11f}; // mirrored to -z for the other hand
// The standing warrior's near hand, gripping his bow.
inline constexpr Vec3 bowGrip{0.64f, 1.56f, -0.30f};

inline constexpr float pedestalCentreX = -0.55f;
inline constexpr float pedestalHalfWidth = 2.45f;
inline constexpr float pedestalHalfDepth = 1.20f;
inline constexpr float pedestalBottom = -1.30f;
// The sunk panel on the pedestal's front, centred on it.
inline constexpr float panelHalfWidth = 2.05f;
inline constexpr float panelTop = -0.25f;
inline constexpr float panelBottom = -1.02f;
inline constexpr float panelDepth = 0.025f;

} // namespace picturegen::scene
