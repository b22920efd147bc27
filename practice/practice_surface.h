#pragma once

#include "widgets/image_control.h"

#include <QColor>
#include <QWidget>

#include <array>

namespace practice {

// True from a press on the practice surface until the next release.
extern bool PenDown;

inline constexpr int penWidth = 6;
inline const QColor penColour{128, 0, 128};

// The controls the pen works with.
struct PracticeSurface {
    widgets::TImage* surface;                  // ImageForm
    const widgets::TImage* photo;              // Image0, the background photo
    std::array<QWidget*, 4> instructionLabels; // Label2, Label3, Label11, Label15
};

// A fresh copy of the photo with a fresh canvas. Lifts the pen: a stroke in progress ends
// here, so it cannot go on with the fresh canvas's black pen from its corner.
void resetSurface(const PracticeSurface& practice);

// Press with any button: pen down, hint hidden, purple pen at (x, y) in picture pixels.
void penDown(const PracticeSurface& practice, int x, int y);
// Draws from the pen position to (x, y) while the pen is down; shows only what it touched.
void penMove(const PracticeSurface& practice, int x, int y);
void penUp();

} // namespace practice
