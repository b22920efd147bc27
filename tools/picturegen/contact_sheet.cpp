/*
 * Lays the pictures out in a grid of fixed cells, filled left to right and then downwards, and
 * saves the grid as one PNG. Each picture is copied unscaled to the top left of its cell, and its
 * label is drawn as a coverage mask in the strip left below it. Nothing is clipped while copying,
 * so a picture must be narrower and lower than its cell.
 */
#include "tools/picturegen/contact_sheet.h"

#include "tools/picturegen/coverage.h"
#include "tools/picturegen/shaped_text.h"

#include <QImage>

#include <stdexcept>

namespace picturegen {

namespace {

constexpr int columns = 10;
constexpr int cellWidth = 163;
constexpr int cellHeight = 216;
constexpr int margin = 5;
constexpr Rgb ground{200, 200, 200};

} // namespace

void writeContactSheet(CardFonts& fonts, const std::vector<SheetEntry>& entries,
                       const std::string& pngPath) {
    // Rounds up, so a last row that is only partly filled still gets its space: 11 entries give
    // (11 + 9) / 10 = 2 rows.
    const int rows = int((entries.size() + columns - 1) / columns);
    RgbImage sheet = filledImage(columns * cellWidth + margin, rows * cellHeight + margin, ground);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int left = margin + int(i % columns) * cellWidth;
        const int top = margin + int(i / columns) * cellHeight;
        const RgbImage& picture = entries[i].picture;
        for (int y = 0; y < picture.height; ++y)
            std::copy_n(&picture.rgb[std::size_t(y) * picture.width * 3], picture.width * 3,
                        &sheet.rgb[(std::size_t(top + y) * sheet.width + left) * 3]);
        const ShapedText label(fonts.sans, 11, entries[i].label);
        // The mask covers just the strip under the picture: 25 rows for a picture 191 rows high.
        GrayImage mask = emptyMask(cellWidth, cellHeight - picture.height);
        // Positions are in 1/64 pixel, so the baseline lies 13 pixels below the picture.
        label.fill(mask, 0, 13 * 64);
        paintMask(sheet, mask, black, left, top + picture.height);
    }
    // QImage uses the sheet's memory without copying it, so the sheet must outlive it. The row
    // length is passed because QImage otherwise expects rows padded to four bytes, and 1635 * 3 =
    // 4905 is no multiple of four.
    const QImage image(sheet.rgb.data(), sheet.width, sheet.height, sheet.width * 3,
                       QImage::Format_RGB888);
    if (!image.save(QString::fromStdString(pngPath), "PNG"))
        throw std::runtime_error("cannot write " + pngPath);
}

} // namespace picturegen
