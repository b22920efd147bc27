#pragma once

#include "tools/picturegen/scene/vec.h"

namespace picturegen::scene {

enum class Surface { Marble, Pedestal, Ground };

// Distance from p to the nearest surface of the monument or the ground.
float sceneDistance(Vec3 p);

// Which kind of surface lies nearest to p (p on or very near a surface).
Surface surfaceAt(Vec3 p);

// The rectangle on the pedestal's front face (the plane z = front) that carries the lettering.
struct LetteringPanel {
    float left, right, top, bottom, front;
};

// Fits a lettering mask of the given aspect into the pedestal front, centred.
LetteringPanel letteringPanel(int maskWidth, int maskHeight);

// Axis-aligned box holding everything above the ground, for the camera rays' first test.
inline constexpr Vec3 monumentBoundMin{-3.2f, -1.35f, -1.45f};
inline constexpr Vec3 monumentBoundMax{2.1f, 3.5f, 1.45f};

} // namespace picturegen::scene
