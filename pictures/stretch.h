#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace pictures {

// Stretching a picture over a control by dropping or repeating whole rows and columns:
// picture column x belongs at control column x * controlSize / pictureSize rounded to the
// nearest integer, halves to the even neighbour. Each control column shows the first picture
// column that lands there (shrinking) or the last one that landed at or before it (growing).
// Rows alike.

// The picture column (or row) shown at control column (or row) `position`.
int stretchSource(int position, int pictureSize, int controlSize);

// The control area that shows the given picture pixels.
QRect stretchedArea(const QRect& picturePixels, QSize pictureSize, QSize controlSize);

// The pixels of the control area `part` when the 32-bit `picture` is stretched over a
// control of `controlSize`.
QImage stretchedPart(const QImage& picture, QSize controlSize, const QRect& part);

} // namespace pictures
