/*
 * Maps control positions back to picture positions by binary search over the forward rule in
 * landing, which never decreases as the picture position grows. stretchedPart uses the mapping to
 * build pixels, and stretchedArea inverts it to find which control area a change in the picture
 * affects. Both handle columns and rows independently.
 */
#include "pictures/stretch.h"

#include "pictures/rounding.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace pictures {

namespace {

// The control position of picture position x. The quotient of two small integers is a
// half only when it is exactly one, so rounding the double gives the exact answer.
int landing(int x, int pictureSize, int controlSize) {
    return roundHalfEven(double(x) * controlSize / pictureSize);
}

} // namespace

int stretchSource(int position, int pictureSize, int controlSize) {
    const auto xs = std::views::iota(0, pictureSize);
    const auto landsBefore = [&](int x) { return landing(x, pictureSize, controlSize) < position; };
    const auto landsAtOrBefore = [&](int x) {
        return landing(x, pictureSize, controlSize) <= position;
    };
    // Shrinking 4 columns to 2 makes them land at 0, 0, 1 and 2, so control columns 0 and 1 show
    // picture columns 0 and 2. Growing 2 to 4 makes them land at 0 and 2, so the control shows 0,
    // 0, 1, 1. For positions inside the control both searches find a valid column.
    if (controlSize < pictureSize)
        return *std::ranges::partition_point(xs, landsBefore);
    return int(std::ranges::partition_point(xs, landsAtOrBefore) - xs.begin()) - 1;
}

namespace {

// Control positions [first, last] whose source lies within [from, to].
std::pair<int, int> shownSpan(int from, int to, int pictureSize, int controlSize) {
    const auto positions = std::views::iota(0, controlSize);
    const auto source = [&](int c) { return stretchSource(c, pictureSize, controlSize); };
    const auto first =
        std::ranges::partition_point(positions, [&](int c) { return source(c) < from; });
    const auto end =
        std::ranges::partition_point(positions, [&](int c) { return source(c) <= to; });
    // When shrinking drops every column asked for, last is first - 1: with 4 columns shrunk to 2,
    // picture column 1 gives [1, 0], which becomes an empty rectangle.
    return {int(first - positions.begin()), int(end - positions.begin()) - 1};
}

} // namespace

QRect stretchedArea(const QRect& picturePixels, QSize pictureSize, QSize controlSize) {
    const QRect inside = picturePixels & QRect(QPoint(0, 0), pictureSize);
    if (inside.isEmpty() || controlSize.isEmpty())
        return {};
    const auto [left, right] =
        shownSpan(inside.left(), inside.right(), pictureSize.width(), controlSize.width());
    const auto [top, bottom] =
        shownSpan(inside.top(), inside.bottom(), pictureSize.height(), controlSize.height());
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage stretchedPart(const QImage& picture, QSize controlSize, const QRect& part) {
    Q_ASSERT(picture.depth() == 32);
    const QRect area = part & QRect(QPoint(0, 0), controlSize);
    QImage result(area.size(), picture.format());
    // Every row uses the same source columns, so the searches for them run once rather than per
    // row.
    std::vector<int> columns(area.width());
    for (int i = 0; i < area.width(); ++i)
        columns[i] = stretchSource(area.left() + i, picture.width(), controlSize.width());
    for (int i = 0; i < area.height(); ++i) {
        const int row = stretchSource(area.top() + i, picture.height(), controlSize.height());
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(i));
        std::ranges::transform(columns, out, [in](int x) { return in[x]; });
    }
    return result;
}

} // namespace pictures
