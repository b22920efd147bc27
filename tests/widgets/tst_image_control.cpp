/*
 * Tests the image control from its pixels to its mouse signals. Pictures are made in memory as
 * file bytes or read from the resources, given to a TImage, and the window is rendered into an
 * image that is compared pixel by pixel with expectedAt. Further tests follow a drawn line through
 * the canvas and pictureChanged to the repainted area, check that pictures share their data until
 * one is drawn on, and send mouse events through the window to see which control reports them and
 * in whose coordinates. Scene supplies the coloured window behind the control, which makes undrawn
 * pixels recognisable.
 */
#include "pictures/stretch.h"
#include "sample_files.h"
#include "widgets/image_control.h"

#include <QSignalSpy>
#include <QtTest>

using namespace pictures;
using namespace widgets;

namespace {

const QColor behind(0, 200, 0); // the parent's colour, where the control draws nothing
const QColor purple(128, 0, 128);

QByteArray undecodableJpeg() {
    QByteArray file = jpegFile(patternImage(40, 30));
    // Counted from the frame header's marker: two marker bytes, two of length, one of precision,
    // four of size and one component count make ten, then come the component's number and
    // sampling, and at 12 its table.
    file[sofStart(file) + 12] = 3; // first component: undefined quantisation table
    return file;
}

// A green window holding one image control at (10, 10).
struct Scene {
    QWidget window;
    // Declared after window because it is created as its child; window then owns and deletes it.
    TImage* image = new TImage(&window);

    explicit Scene(QSize controlSize) {
        // Ten pixels are left on each side, and the window is at least 300 x 260: a control of 449
        // x 233 gives 469 x 260. The mouse test relies on that minimum for its far points, such as
        // (290, 250).
        window.resize(controlSize.grownBy(QMargins(10, 10, 10, 10)).expandedTo(QSize(300, 260)));
        QPalette palette;
        palette.setColor(QPalette::Window, behind);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        image->setGeometry(QRect(QPoint(10, 10), controlSize));
    }

    // What the control's area shows, one pixel per control pixel (or ratio x ratio).
    QImage shown(qreal ratio = 1) {
        QImage target((window.size() * ratio), QImage::Format_RGB32);
        // Lets the window paint in its own units over the whole enlarged target; without it a
        // ratio of 2 would fill only the upper left quarter.
        target.setDevicePixelRatio(ratio);
        window.render(&target);
        // In target pixels: at ratio 2 a control of 153 x 193 at (10, 10) is cut out as 306 x 386
        // at (20, 20).
        const QRect area(image->pos() * ratio, image->size() * ratio);
        return target.copy(area);
    }
};

// The colour the control should show at control pixel (x, y).
QColor expectedAt(const QImage& picture, QSize controlSize, bool stretch, int x, int y) {
    if (stretch)
        return picture.pixelColor(stretchSource(x, picture.width(), controlSize.width()),
                                  stretchSource(y, picture.height(), controlSize.height()));
    // Unstretched, the picture keeps its size at the top left. With 150 columns in a control of
    // 153, columns 150 to 152 show the parent's colour; a larger picture is simply cut off.
    return picture.rect().contains(x, y) ? picture.pixelColor(x, y) : behind;
}

// Notes the rectangle of each paint event before the normal painting, so that a test can tell how
// much was redrawn.
class PaintRecorder : public TImage {
public:
    using TImage::TImage;
    QList<QRect> painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted << event->rect();
        TImage::paintEvent(event);
    }
};

} // namespace

class TestImageControl : public QObject {
    Q_OBJECT

private slots:
    void showsItsPicture_data() {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("controlSize");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("natural, room to spare")
            << QSize(150, 190) << QSize(153, 193) << false << 1.0;
        QTest::newRow("natural, clipped") << QSize(150, 190) << QSize(100, 60) << false << 1.0;
        QTest::newRow("stretched surface") << QSize(460, 233) << QSize(449, 233) << true << 1.0;
        QTest::newRow("stretched cover") << QSize(153, 190) << QSize(153, 100) << true << 1.0;
        QTest::newRow("stretched larger") << QSize(30, 20) << QSize(95, 61) << true << 1.0;
        QTest::newRow("natural, ratio 2") << QSize(150, 190) << QSize(153, 193) << false << 2.0;
        QTest::newRow("stretched surface, ratio 2")
            << QSize(460, 233) << QSize(449, 233) << true << 2.0;
    }
    void showsItsPicture() {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, controlSize);
        QFETCH(bool, stretch);
        QFETCH(qreal, ratio);
        const QImage picture = patternImage(pictureSize.width(), pictureSize.height());
        Scene scene(controlSize);
        scene.image->assignPicture(Picture::fromFileBytes(bmpFile(picture)));
        scene.image->setStretch(stretch);

        const QImage shown = scene.shown(ratio);
        // Only whole ratios work here. Dividing by r leads from a shown pixel back to its control
        // pixel: at ratio 2, pixels 0 and 1 both belong to control pixel 0.
        const int r = int(ratio);
        QCOMPARE(shown.size(), controlSize * r);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) !=
                    expectedAt(picture, controlSize, stretch, x / r, y / r))
                    QFAIL(qPrintable(QStringLiteral("wrong pixel at %1, %2").arg(x).arg(y)));
    }

    void readsThePictureNamedByTheLayout_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PictureKind>("kind");
        QTest::addColumn<QSize>("size");
        QTest::newRow("card") << QStringLiteral(":/assets/cards/01.jpg") << PictureKind::Jpeg
                              << QSize(153, 190);
        QTest::newRow("photo") << QStringLiteral(":/assets/background.bmp") << PictureKind::Bitmap
                               << QSize(460, 233);
    }
    void readsThePictureNamedByTheLayout() {
        QFETCH(QString, path);
        QFETCH(PictureKind, kind);
        QFETCH(QSize, size);
        TImage image;
        // True only for a property that the class declares; for an unknown name Qt would add a
        // dynamic property and return false.
        QVERIFY(image.setProperty("pictureFile", path)); // as the generated layout code may do
        QCOMPARE(image.pictureFile(), path);
        QCOMPARE(image.picture().kind(), kind);
        QCOMPARE(QSize(image.picture().width(), image.picture().height()), size);

        // An empty name takes the picture away.
        image.setPictureFile(QString());
        QVERIFY(image.picture().isEmpty());
    }

    void aMissingPictureFileIsReportedAndChangesNothing() {
        TImage image;
        image.setPictureFile(":/assets/cards/01.jpg");
        // Created after the good picture is loaded, so that it counts only what the missing file
        // causes.
        QSignalSpy failures(&image, &TImage::pictureFailed);
        image.setPictureFile(":/assets/none.jpg");
        QCOMPARE(image.pictureFile(), QStringLiteral(":/assets/cards/01.jpg"));
        QCOMPARE(image.picture().kind(), PictureKind::Jpeg);
        // wait() counts only signals that arrive while it runs. The failure must therefore be
        // reported later from the event loop, not inside setPictureFile, where a listener
        // connected afterwards would miss it.
        QVERIFY(failures.wait());
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().first().toString(),
                 QStringLiteral("Cannot read picture :/assets/none.jpg"));
    }

    void assignedPicturesShareTheSource() {
        TImage holder;
        holder.setPictureFile(":/assets/background.bmp");
        TImage surface;
        surface.assignPicture(holder.picture());
        QVERIFY(surface.picture().sharesDataWith(holder.picture()));
        // A deep copy; a plain QImage could share its pixels with the holder and would then say
        // nothing about a change to them.
        const QImage before = holder.picture().pixels().copy();
        surface.canvas().setPenWidth(6);
        surface.canvas().lineTo(100, 100);
        // Drawing has to give the surface its own pixels first, so that the holder's picture stays
        // as it was read.
        QVERIFY(!surface.picture().sharesDataWith(holder.picture()));
        QCOMPARE(holder.picture().pixels(), before);
    }

    void repaintsOnlyWhatALineTouched_data() {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QRect>("touched");
        QTest::addColumn<QRect>("repainted");
        // Picture columns are 460 wide in a control of 449, so the place seen moves left towards
        // the right edge: column 446 appears at 435, while at the left edge column 0 stays at 0.
        // Rows do not move, as both heights are 233.
        QTest::newRow("stretched, right edge")
            << true << QRect(446, 20, 5, 7) << QRect(435, 20, 5, 7);
        QTest::newRow("stretched, left edge") << true << QRect(0, 0, 4, 4) << QRect(0, 0, 4, 4);
        QTest::newRow("natural") << false << QRect(30, 40, 12, 9) << QRect(30, 40, 12, 9);
    }
    void repaintsOnlyWhatALineTouched() {
        QFETCH(bool, stretch);
        QFETCH(QRect, touched);
        QFETCH(QRect, repainted);
        QWidget window;
        window.resize(500, 300);
        auto* image = new PaintRecorder(&window);
        image->setGeometry(0, 0, 449, 233);
        image->setStretch(stretch);
        image->assignPicture(Picture::fromFileBytes(bmpFile(patternImage(460, 233))));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lets the paints caused by showing the window finish, so that clearing the list leaves
        // only what pictureChanged causes.
        QCoreApplication::processEvents();
        image->painted.clear();

        image->pictureChanged(touched);
        QCoreApplication::processEvents();
        // Demands a single paint event with exactly this rectangle; a repaint of the whole control
        // or a second paint fails.
        QCOMPARE(image->painted, QList<QRect>{repainted});
    }

    // At X = 448 the stroke is drawn in picture column 448 and seen in control column 437.
    void aStrokeNearTheRightEdgeShowsLeftOfThePointer() {
        Scene scene(QSize(449, 233));
        scene.image->assignPicture(
            Picture::fromFileBytes(bmpFile(plainImage(460, 233, Qt::white))));
        scene.image->setStretch(true);
        Canvas& canvas = scene.image->canvas();
        canvas.setPenColor(purple);
        canvas.setPenWidth(6);
        canvas.moveTo(448, 50);
        // lineTo returns the area it changed in picture coordinates, and pictureChanged has the
        // control repaint what shows it.
        scene.image->pictureChanged(canvas.lineTo(448, 150));

        const QImage shown = scene.shown();
        QCOMPARE(shown.pixelColor(437, 100), purple);
        int purpleColumns = 0;
        for (int x = 0; x < shown.width(); ++x)
            purpleColumns += shown.pixelColor(x, 100) == purple;
        // The stroke is 6 picture columns wide, and squeezing 460 columns into 449 may drop one of
        // them.
        QVERIFY(purpleColumns >= 5 && purpleColumns <= 6);
        // The column under the pointer itself stays white, which shows that the shift is real and
        // not just a wider stroke.
        QCOMPARE(shown.pixelColor(448, 100), QColor(Qt::white));
    }

    void aPictureThatCannotDecodeShowsNothing() {
        Scene scene(QSize(60, 40));
        scene.image->assignPicture(Picture::fromFileBytes(undecodableJpeg()));
        // Painted twice, because the second paint meets a picture whose decoding has already
        // failed and must leave the area just as empty.
        for (int paint = 0; paint < 2; ++paint) {
            const QImage shown = scene.shown();
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    QCOMPARE(shown.pixelColor(x, y), behind);
        }
        QVERIFY(scene.image->picture().decodeFailed());
    }

    void mouseGoesToThePressedControlWhereverThePointerIs() {
        Scene scene(QSize(100, 50));
        auto* beside = new QWidget(&scene.window);
        beside->setGeometry(150, 10, 100, 50);
        QSignalSpy down(scene.image, &TImage::mouseDown);
        QSignalSpy move(scene.image, &TImage::mouseMove);
        QSignalSpy up(scene.image, &TImage::mouseUp);
        scene.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        QWindow* window = scene.window.windowHandle();
        // Moves caused by the pointer's arrival are cleared, so that the count below covers only
        // the path with the button held.
        QTest::mouseMove(window, QPoint(20, 25)); // the pointer comes to the control first
        move.clear();

        QTest::mousePress(window, Qt::RightButton, Qt::ShiftModifier, QPoint(20, 25));
        QCOMPARE(down.size(), 1);
        // Signals carry the control's own coordinates: (20, 25) in the window less the control's
        // corner (10, 10) gives 10, 15.
        QCOMPARE(
            down.at(0),
            (QVariantList{QVariant::fromValue(Qt::RightButton),
                          QVariant::fromValue(Qt::KeyboardModifiers(Qt::ShiftModifier)), 10, 15}));

        // Held: beyond the right and bottom edges, over another control, above-left, far off.
        const QList<QPoint> path{{200, 240}, {160, 20}, {2, 3}, {290, 250}};
        for (const QPoint& at : path)
            QTest::mouseMove(window, at);
        // While the button is down, Qt keeps sending moves to the pressed widget, even over the
        // one beside it. Points outside are not clamped: (2, 3) is reported as -8, -7.
        QCOMPARE(move.size(), path.size());
        for (int i = 0; i < path.size(); ++i) {
            // mouseMove carries no button, so x and y stand at 1 and 2; in mouseDown and mouseUp
            // they stand at 2 and 3.
            QCOMPARE(move.at(i).at(1).toInt(), path[i].x() - 10);
            QCOMPARE(move.at(i).at(2).toInt(), path[i].y() - 10);
        }

        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(290, 250));
        QCOMPARE(up.size(), 1);
        QCOMPARE(up.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(up.at(0).at(2).toInt(), 280);
        QCOMPARE(up.at(0).at(3).toInt(), 240);

        // Released: moves elsewhere no longer reach the control; moves over it do.
        QTest::mouseMove(window, QPoint(160, 20));
        QCOMPARE(move.size(), path.size());
        // No button is held now, and Qt sends such moves to a widget only if it tracks the mouse.
        QTest::mouseMove(window, QPoint(30, 30));
        QCOMPARE(move.size(), path.size() + 1);
        QCOMPARE(move.last().at(1).toInt(), 20);
        QCOMPARE(down.size(), 1);
    }

    // Qt hands a widget the second press as a double-click event instead of a press, so the
    // control has to report that one as a mouseDown too. Both presses must also have their
    // mouseUp.
    void aDoubleClickGivesTwoMouseDowns() {
        Scene scene(QSize(100, 50));
        QSignalSpy down(scene.image, &TImage::mouseDown);
        QSignalSpy up(scene.image, &TImage::mouseUp);
        scene.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
        QTest::mouseMove(scene.window.windowHandle(), QPoint(40, 30));
        QTest::mouseDClick(scene.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                           QPoint(40, 30));
        QCOMPARE(down.size(), 2);
        QCOMPARE(up.size(), 2);
        QCOMPARE(down.at(1).at(2).toInt(), 30);
        QCOMPARE(down.at(1).at(3).toInt(), 20);
    }
};

QTEST_MAIN(TestImageControl)
#include "tst_image_control.moc"
