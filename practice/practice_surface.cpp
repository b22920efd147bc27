/*
 * Draws freehand on a copy of the photo: a press sets PenDown and places the pen, moves draw only
 * while it is set, and a release or reset clears it.
 */
#include "practice/practice_surface.h"

namespace practice {

bool PenDown = false;

void resetSurface(const PracticeSurface& practice) {
    practice.surface->assignPicture(practice.photo->picture());
    PenDown = false;
}

void penDown(const PracticeSurface& practice, int x, int y) {
    PenDown = true;
    for (QWidget* label : practice.instructionLabels)
        label->hide();
    pictures::Canvas& canvas = practice.surface->canvas();
    // Set again at each press, since a reset leaves a fresh canvas with a black pen.
    canvas.setPenWidth(penWidth);
    canvas.setPenColor(penColour);
    canvas.moveTo(x, y);
}

void penMove(const PracticeSurface& practice, int x, int y) {
    if (!PenDown)
        return;
    const QRect touched = practice.surface->canvas().lineTo(x, y);
    practice.surface->pictureChanged(touched);
}

void penUp() {
    PenDown = false;
}

} // namespace practice
