/*
 * Exercises drawing on a practice surface: pen presses, moves and releases must paint a purple
 * line into the surface's picture and leave the photo it came from untouched. Pen coordinates are
 * picture pixels, while the widget squeezes the 460 columns into 449, so strokes are checked in
 * the picture itself and one test grabs the widget to see the shift. init builds new widgets for
 * each test and resets the surface, which gives it the holder's photo; cleanup deletes them and
 * clears the global PenDown.
 */
#include "practice/practice_surface.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

using practice::PenDown;

namespace {

constexpr int photoWidth = 460;
constexpr int photoHeight = 233;
const QRgb purple = qRgb(128, 0, 128);

// A photo whose every pixel differs from its neighbours and from purple, as a 24-bit BMP.
QByteArray photoBmp() {
    QImage photo(photoWidth, photoHeight, QImage::Format_RGB888);
    // Blue stays at 96 or less, so no pixel can equal purple with its blue of 128. Red changes
    // with each column and green with each row, so neighbours differ.
    for (int y = 0; y < photoHeight; ++y)
        for (int x = 0; x < photoWidth; ++x)
            photo.setPixel(x, y, qRgb(x % 251, y, (x + 2 * y) % 97));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "BMP");
    return bytes;
}

// Brings images to one format, because QImage equality also depends on the format.
QImage asRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every pixel of the surface that is not the photo's own.
std::vector<QPoint> changedPixels(const QImage& surface, const QImage& photo) {
    // Only the photo's bounds are walked, so the surface must be at least as large.
    std::vector<QPoint> changed;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            if (surface.pixel(x, y) != photo.pixel(x, y))
                changed.emplace_back(x, y);
    return changed;
}

int purpleRowsInColumn(const QImage& surface, int x) {
    int rows = 0;
    for (int y = 0; y < surface.height(); ++y)
        rows += surface.pixel(x, y) == purple;
    return rows;
}

} // namespace

class TestPracticeSurface : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickWithoutMovementLeavesNoMark_data();
    void clickWithoutMovementLeavesNoMark();
    void strokeIsPurpleSixPixelsWideWithRoundEnds();
    void strokeFollowsEveryMove();
    void movesWithThePenUpDrawNothing();
    void secondPressStartsFromItsOwnPoint();
    void movesPastTheEdgeDrawUpToThePictureEdge();
    void stretchedDisplayShowsTheStrokeLeftOfThePointer();
    void resetGivesTheCleanPhotoAndAFreshCanvas();
    void resetDuringAStrokeLiftsThePen();
    void drawingNeverChangesThePhoto();

private:
    // The full 460 x 233 picture, not the 449 columns the widget shows.
    QImage surfacePixels() const { return asRgb32(surface->picture().pixels()); }

    QWidget window;
    widgets::TImage* photoHolder = nullptr;
    widgets::TImage* surface = nullptr;
    std::array<QWidget*, 4> hint{};
    QImage photo;
    // Holds plain pointers to children of window, valid only from init to cleanup.
    practice::PracticeSurface practice{};
};

void TestPracticeSurface::init() {
    photoHolder = new widgets::TImage(&window);
    photoHolder->assignPicture(pictures::Picture::fromFileBytes(photoBmp()));
    photoHolder->hide();
    surface = new widgets::TImage(&window);
    // Eleven columns narrower than the photo, so that pointer and displayed line can drift apart.
    surface->setGeometry(8, 8, 449, 233);
    surface->setStretch(true);
    for (QWidget*& label : hint)
        label = new QLabel(QStringLiteral("hint"), &window);
    // Taken from the loaded holder, so comparisons are with the photo as it was read back from the
    // BMP.
    photo = asRgb32(photoHolder->picture().pixels());
    practice = {surface, photoHolder, hint};
    practice::resetSurface(practice);
}

void TestPracticeSurface::cleanup() {
    // Direct children only: each deletes its own children, and a nested widget in the list would
    // be deleted twice.
    qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // PenDown is global; a test that ends in mid-stroke would otherwise hand a lowered pen to the
    // next one.
    PenDown = false;
}

void TestPracticeSurface::clickWithoutMovementLeavesNoMark_data() {
    QTest::addColumn<QPoint>("at");
    QTest::newRow("inside") << QPoint(100, 100);
    QTest::newRow("corner") << QPoint(0, 0);
    // The last pixel of the picture, beyond the widget's 449 columns.
    QTest::newRow("right edge") << QPoint(459, 232);
}

void TestPracticeSurface::clickWithoutMovementLeavesNoMark() {
    QFETCH(QPoint, at);
    practice::penDown(practice, at.x(), at.y());
    QVERIFY(PenDown);
    // isHidden reports the label's own state; isVisible would be false in any case, as the window
    // is not shown.
    for (QWidget* label : hint)
        QVERIFY(label->isHidden());
    practice::penUp();
    QVERIFY(!PenDown);
    QVERIFY(changedPixels(surfacePixels(), photo).empty());
}

void TestPracticeSurface::strokeIsPurpleSixPixelsWideWithRoundEnds() {
    practice::penDown(practice, 100, 100);
    practice::penMove(practice, 200, 100);
    practice::penUp();
    const QImage drawn = surfacePixels();

    const std::vector<QPoint> changed = changedPixels(drawn, photo);
    QVERIFY(!changed.empty());
    // Pixels are purple or untouched; edges blended by antialiasing would fail here.
    for (const QPoint& p : changed)
        QCOMPARE(drawn.pixel(p), purple);

    QCOMPARE(purpleRowsInColumn(drawn, 150), 6);
    // Round ends: the caps reach past the end points, thinning out as they go.
    QVERIFY(purpleRowsInColumn(drawn, 97) > 0);
    QVERIFY(purpleRowsInColumn(drawn, 97) < 6);
    QVERIFY(purpleRowsInColumn(drawn, 202) > 0);
    QVERIFY(purpleRowsInColumn(drawn, 202) < 6);
    // Six pixels of width give caps of radius 3, which reach columns 97 and 202 but not 94 or 205.
    QCOMPARE(purpleRowsInColumn(drawn, 94), 0);
    QCOMPARE(purpleRowsInColumn(drawn, 205), 0);
}

void TestPracticeSurface::strokeFollowsEveryMove() {
    const std::vector<QPoint> path{{50, 50}, {120, 60}, {120, 150}, {30, 200}};
    practice::penDown(practice, path.front().x(), path.front().y());
    for (std::size_t i = 1; i < path.size(); ++i)
        practice::penMove(practice, path[i].x(), path[i].y());
    // The pen is still down here: each move must draw at once, not wait for the release.
    const QImage drawn = surfacePixels();
    for (const QPoint& corner : path)
        QCOMPARE(drawn.pixel(corner), purple);
    // Midpoints of the segments: straight lines between the positions.
    QCOMPARE(drawn.pixel(85, 55), purple);
    QCOMPARE(drawn.pixel(120, 105), purple);
    QCOMPARE(drawn.pixel(75, 175), purple);
    QCOMPARE(drawn.pixel(300, 50), photo.pixel(300, 50));
}

void TestPracticeSurface::movesWithThePenUpDrawNothing() {
    practice::penMove(practice, 200, 200);
    QVERIFY(changedPixels(surfacePixels(), photo).empty());

    practice::penDown(practice, 10, 10);
    practice::penMove(practice, 40, 10);
    practice::penUp();
    const QImage afterStroke = surfacePixels();
    practice::penMove(practice, 300, 200);
    QCOMPARE(surfacePixels(), afterStroke);
}

void TestPracticeSurface::secondPressStartsFromItsOwnPoint() {
    // A double-click delivers a second press without a release in between.
    practice::penDown(practice, 20, 20);
    practice::penDown(practice, 300, 150);
    practice::penMove(practice, 300, 200);
    const QImage drawn = surfacePixels();
    QCOMPARE(drawn.pixel(300, 175), purple);
    // Halfway between the two presses; purple here would mean the second press had drawn a line
    // from the first.
    QCOMPARE(drawn.pixel(160, 85), photo.pixel(160, 85));
    QCOMPARE(drawn.pixel(20, 20), photo.pixel(20, 20));
}

void TestPracticeSurface::movesPastTheEdgeDrawUpToThePictureEdge() {
    practice::penDown(practice, 440, 100);
    practice::penMove(practice, 520, 100);
    // Both ends of this move lie right of the picture. It must not lift the pen.
    practice::penMove(practice, 520, -40);
    QVERIFY(PenDown);
    const QImage drawn = surfacePixels();
    for (int x = 440; x < photoWidth; ++x)
        QCOMPARE(drawn.pixel(x, 100), purple);
    practice::penUp();
    QVERIFY(!PenDown);
}

void TestPracticeSurface::stretchedDisplayShowsTheStrokeLeftOfThePointer() {
    practice::penDown(practice, 448, 60);
    practice::penMove(practice, 448, 180);
    // Picture column 448 is shown at round(448 * 449 / 460) = 437, eleven left of the pointer.
    // Control column 448 shows picture column 459, which the six pixel line does not reach.
    const QImage shown = asRgb32(surface->grab().toImage());
    QCOMPARE(shown.size(), QSize(449, 233));
    QCOMPARE(shown.pixel(437, 120), purple);
    QVERIFY(shown.pixel(448, 120) != purple);
    // Near the left edge pointer and line coincide.
    practice::penDown(practice, 5, 60);
    practice::penMove(practice, 5, 180);
    const QImage shownLeft = asRgb32(surface->grab().toImage());
    // 5 * 449 / 460 = 4.88 rounds to 5, so nothing shifts here.
    QCOMPARE(shownLeft.pixel(5, 120), purple);
}

void TestPracticeSurface::resetGivesTheCleanPhotoAndAFreshCanvas() {
    practice::penDown(practice, 100, 100);
    practice::penMove(practice, 200, 150);
    practice::penUp();
    QVERIFY(!changedPixels(surfacePixels(), photo).empty());

    practice::resetSurface(practice);
    QVERIFY(surface->picture().sharesDataWith(photoHolder->picture()));
    QVERIFY(changedPixels(surfacePixels(), photo).empty());
    // The stroke used a wide purple pen; width, colour and position must all be back at their
    // starting values.
    const pictures::Canvas& canvas = surface->canvas();
    QCOMPARE(canvas.penWidth(), 1);
    QCOMPARE(canvas.penColor(), QColor(Qt::black));
    QCOMPARE(canvas.penPos(), QPoint(0, 0));
}

void TestPracticeSurface::resetDuringAStrokeLiftsThePen() {
    // A new prompt from the keyboard while the mouse button is held on the surface.
    practice::penDown(practice, 100, 100);
    practice::penMove(practice, 150, 120);
    practice::resetSurface(practice);
    QVERIFY(!PenDown);

    // The button is still held, so moves and a release keep arriving after the reset and must do
    // nothing.
    practice::penMove(practice, 250, 160);
    QVERIFY(changedPixels(surfacePixels(), photo).empty());
    practice::penUp();

    practice::penDown(practice, 250, 160);
    practice::penMove(practice, 300, 160);
    const QImage drawn = surfacePixels();
    QCOMPARE(drawn.pixel(275, 160), purple);
    // A fresh canvas has its pen at (0, 0); purple here would mean the press had not moved the pen
    // before the line was drawn.
    QCOMPARE(drawn.pixel(0, 0), photo.pixel(0, 0));
}

void TestPracticeSurface::drawingNeverChangesThePhoto() {
    // The reset makes both pictures share data again, so the second round checks that drawing
    // separates them each time.
    for (int round = 0; round < 2; ++round) {
        practice::penDown(practice, 0, 0);
        practice::penMove(practice, 459, 232);
        practice::penUp();
        QVERIFY(!surface->picture().sharesDataWith(photoHolder->picture()));
        QCOMPARE(asRgb32(photoHolder->picture().pixels()), photo);
        practice::resetSurface(practice);
    }
}

QTEST_MAIN(TestPracticeSurface)
#include "tst_practice_surface.moc"
