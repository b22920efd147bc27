/*
 * Shows a TForm1 with Qt's scale factor forced to 2 and compares device-pixel grabs of it with
 * sources at ratio 1: pictures, labels rendered into a plain image, and palette colours. Four of
 * the six tests end in firstUndoubled, which walks a rectangle in logical window coordinates and
 * asks a callback for the colour due at each pixel. A fresh window is built before each test and
 * each data row, so clicks and hidden labels do not carry over. The program-wide generator does
 * carry over, so the test whose outcome depends on the card drawn sets it first.
 */
#include "app/tform1.h"
#include "deck/random_generator.h"
#include "pictures/stretch.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// The window on a screen of device pixel ratio 2: the layout stays in logical pixels, every
// picture pixel and every pixel of the bitmap window face becomes a 2 × 2 block, and outline
// text is drawn at the device's own resolution.

namespace {

constexpr int ratio = 2;

// RGB32 makes pixel() report full alpha, so colours from grabs, pictures and palettes compare as
// plain QRgb values.
QImage asRgb32(const QImage& image) {
    QImage converted = image.convertToFormat(QImage::Format_RGB32);
    converted.setDevicePixelRatio(image.devicePixelRatio());
    return converted;
}

// The first logical pixel of `area` whose device pixels are not all `expected` of it,
// described; empty when every one is. `expected` may skip a pixel by returning nothing.
QString firstUndoubled(const QImage& shot, const QRect& area,
                       const std::function<std::optional<QRgb>(QPoint)>& expected) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=. An
    // empty area runs no pass and counts as a match, so a caller whose area could be empty has to
    // check it first.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const std::optional<QRgb> colour = expected({x, y});
            if (!colour)
                continue;
            for (int dy = 0; dy < ratio; ++dy) {
                for (int dx = 0; dx < ratio; ++dx) {
                    // QImage::pixel counts device pixels whatever ratio the image carries: logical
                    // (3, 5) is read at device x 6 and 7, y 10 and 11.
                    const QRgb got = shot.pixel(ratio * x + dx, ratio * y + dy);
                    // The comparison includes alpha, so `expected` has to return opaque colours.
                    if (got != *colour)
                        return QStringLiteral("logical (%1, %2), device (%3, %4): %5, expected %6")
                            .arg(x)
                            .arg(y)
                            .arg(ratio * x + dx)
                            .arg(ratio * y + dy)
                            .arg(got, 8, 16)
                            .arg(*colour, 8, 16);
                }
            }
        }
    }
    return {};
}

} // namespace

class TestWindowScaling : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layoutStaysInLogicalPixels();
    void promptViewRepeatsEachCardPixel_data();
    void promptViewRepeatsEachCardPixel();
    void stretchedPhotoRepeatsEachShownPixel();
    void windowFaceLabelsRepeatEachPixel_data();
    void windowFaceLabelsRepeatEachPixel();
    void buttonCaptionIsDrawnAtTheDeviceResolution();
    void panelBevelsStayCrisp_data();
    void panelBevelsStayCrisp();

private:
    // The grab is rendered at the window's own ratio, so it holds two device pixels per logical
    // pixel in each direction.
    QImage shot() const { return asRgb32(form->grab().toImage()); }
    // Gives the control's rectangle in logical window coordinates, the ones firstUndoubled
    // expects, however deep the control is nested. The form has to be an ancestor of the control.
    QRect inWindow(const QWidget* control) const {
        return {control->mapTo(form.get(), QPoint(0, 0)), control->size()};
    }

    std::unique_ptr<TForm1> form;
};

void TestWindowScaling::init() {
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // All expectations multiply by `ratio`, so a window that comes up at another ratio stops here
    // and not in a puzzling pixel mismatch.
    QCOMPARE(form->devicePixelRatio(), qreal(ratio));
}

void TestWindowScaling::cleanup() {
    form.reset();
}

// The grab doubles to 1284 × 720 while the form and its controls keep their ratio 1 numbers.
// geometry() is relative to each control's own parent.
void TestWindowScaling::layoutStaysInLogicalPixels() {
    const QImage image = form->grab().toImage();
    QCOMPARE(image.size(), QSize(642, 360) * ratio);
    QCOMPARE(image.devicePixelRatio(), qreal(ratio));
    QCOMPARE(form->size(), QSize(642, 360));
    QCOMPARE(form->ImageForm->geometry(), QRect(8, 8, 449, 233));
    QCOMPARE(form->Panel2->geometry(), QRect(464, 8, 169, 233));
    QCOMPARE(form->ImageA->geometry(), QRect(8, 16, 153, 193));
    QCOMPARE(form->Button1->geometry(), QRect(352, 304, 281, 49));
    QCOMPARE(form->CheckBox2->geometry(), QRect(16, 248, 17, 20));
}

void TestWindowScaling::promptViewRepeatsEachCardPixel_data() {
    QTest::addColumn<int>("presses");
    QTest::newRow("legend at start") << 0;
    QTest::newRow("card of a new prompt, answered") << 2;
}

void TestWindowScaling::promptViewRepeatsEachCardPixel() {
    QFETCH(int, presses);
    // Taken before any click, because the presses replace the picture in ImageA.
    const QImage legend = asRgb32(form->ImageA->picture().pixels());
    // A fixed seed, set before the clicks, makes the same cards come up on every run.
    deck::programGenerator() = deck::RandomGenerator(20070501);
    for (int i = 0; i < presses; ++i)
        form->Button1->click();
    QVERIFY(form->ImageB->isHidden());

    const QImage card = asRgb32(form->ImageA->picture().pixels());
    // After two presses the picture has to differ from the legend; otherwise the second row would
    // only test the first row's picture again.
    QCOMPARE(card == legend, presses == 0);
    const QRect view = inWindow(form->ImageA);
    // The picture sits unscaled at the view's top left corner, so what shows is its size clipped
    // by both the view and the panel. The minimum size below keeps an empty or tiny overlap from
    // passing.
    const QRect shown = view & QRect(view.topLeft(), card.size()) & inWindow(form->Panel2);
    QVERIFY(shown.width() >= 60 && shown.height() >= 177);
    const QString fault = firstUndoubled(shot(), shown, [&](QPoint p) -> std::optional<QRgb> {
        return card.pixel(p - view.topLeft());
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Predicts each photo pixel with the same stretchSource mapping the program offers. The photo is
// 460 wide and the surface 449, so at least 11 columns cannot appear; both are 233 high.
void TestWindowScaling::stretchedPhotoRepeatsEachShownPixel() {
    const QImage photo = asRgb32(form->Image0->picture().pixels());
    QCOMPARE(photo.size(), QSize(460, 233));
    const QRect surface = inWindow(form->ImageForm);
    QList<QRect> labelsOnThePhoto;
    // geometry() is relative to a label's parent, so it matches the coordinates of `surface` only
    // for labels placed directly on the form.
    for (const QLabel* label : form->findChildren<QLabel*>())
        if (label->isVisible() && surface.intersects(label->geometry()))
            labelsOnThePhoto << label->geometry();
    // Each label found is left out of the comparison, so a wrong count would either skip too much
    // photo or compare text with it.
    QCOMPARE(labelsOnThePhoto.size(), 3);

    const QString fault = firstUndoubled(shot(), surface, [&](QPoint p) -> std::optional<QRgb> {
        for (const QRect& label : labelsOnThePhoto)
            if (label.contains(p))
                return std::nullopt;
        const QPoint onSurface = p - surface.topLeft();
        return photo.pixel(
            pictures::stretchSource(onSurface.x(), photo.width(), surface.width()),
            pictures::stretchSource(onSurface.y(), photo.height(), surface.height()));
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestWindowScaling::windowFaceLabelsRepeatEachPixel_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("presses");
    for (const char* bold :
         {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label12"})
        QTest::newRow(bold) << bold << 0;
    QTest::newRow("Label1, bold on the photo") << "Label1" << 0;
    QTest::newRow("Label13, regular on the photo") << "Label13" << 0;
    QTest::newRow("Label14, regular on the photo") << "Label14" << 0;
    QTest::newRow("Label2, shown by a new prompt") << "Label2" << 1;
    QTest::newRow("Label15, shown by a new prompt") << "Label15" << 1;
}

// Renders the label alone at ratio 1, then grabs the window without and with it. Opaque label
// pixels must appear as doubled blocks of their own colour, and transparent ones must show what
// lies beneath.
void TestWindowScaling::windowFaceLabelsRepeatEachPixel() {
    QFETCH(QString, label);
    QFETCH(int, presses);
    for (int i = 0; i < presses; ++i)
        form->Button1->click();
    auto* text = form->findChild<QLabel*>(label);
    QVERIFY(text && text->isVisible());

    // The label's own pixels as a screen of ratio 1 shows them.
    QImage ink(text->size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the background out, so whatever is opaque
    // in `ink` was drawn by the label itself.
    text->render(&ink, QPoint(), QRegion(), QWidget::DrawChildren);
    int inked = 0;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            const int alpha = qAlpha(ink.pixel(x, y));
            QVERIFY2(alpha == 0 || alpha == 255, "the window face draws whole pixels only");
            inked += alpha == 255;
        }
    }
    // Asks for more than three pixels per character, so a label that draws next to nothing cannot
    // pass.
    QVERIFY(inked > 3 * text->text().trimmed().size());

    // The label must be hidden for this grab and shown again before the one compared below.
    text->hide();
    const QImage beneath = shot();
    text->show();
    const QRect area = inWindow(text);
    const QString fault = firstUndoubled(shot(), area, [&](QPoint p) -> std::optional<QRgb> {
        const QRgb own = ink.pixel(p - area.topLeft());
        if (qAlpha(own) == 255)
            return own;
        // Takes the block's top left device pixel for all four, so the background under the label
        // has to be doubled too.
        return beneath.pixel(ratio * p);
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Finds the caption's ink as the difference between a grab with the text and one without it, then
// counts the 2 × 2 blocks that are only partly inked.
void TestWindowScaling::buttonCaptionIsDrawnAtTheDeviceResolution() {
    const QRect button = inWindow(form->Button1);
    const QImage withCaption = shot();
    const QString caption = form->Button1->text();
    form->Button1->setText(QString());
    const QImage without = shot();
    form->Button1->setText(caption);

    // Upscaled text would ink whole 2 × 2 blocks; text drawn for the device cuts through them.
    int inkedBlocks = 0;
    int cutBlocks = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
        for (int x = button.left(); x <= button.right(); ++x) {
            int inked = 0;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) {
                    const QPoint device(ratio * x + dx, ratio * y + dy);
                    inked += withCaption.pixel(device) != without.pixel(device);
                }
            inkedBlocks += inked > 0;
            // A block is cut when one to three of its four device pixels changed.
            cutBlocks += inked > 0 && inked < ratio * ratio;
        }
    }
    // Enough ink is needed for the share to mean something. More than a fifth must be cut: of 1500
    // inked blocks, at least 301.
    QVERIFY(inkedBlocks > 1000);
    QVERIFY2(
        cutBlocks * 5 > inkedBlocks,
        qPrintable(QStringLiteral("%1 of %2 inked blocks cut").arg(cutBlocks).arg(inkedBlocks)));
}

void TestWindowScaling::panelBevelsStayCrisp_data() {
    QTest::addColumn<int>("inset");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QPalette::ColorRole>("role");
    // Raised outer bevel: light above and to the left; lowered inner bevel the other way round.
    QTest::newRow("outer top") << 0 << "top" << QPalette::Light;
    QTest::newRow("outer left") << 0 << "left" << QPalette::Light;
    QTest::newRow("outer bottom") << 0 << "bottom" << QPalette::Dark;
    QTest::newRow("outer right") << 0 << "right" << QPalette::Dark;
    QTest::newRow("inner top") << 1 << "top" << QPalette::Dark;
    QTest::newRow("inner left") << 1 << "left" << QPalette::Dark;
    QTest::newRow("inner bottom") << 1 << "bottom" << QPalette::Light;
    QTest::newRow("inner right") << 1 << "right" << QPalette::Light;
}

void TestWindowScaling::panelBevelsStayCrisp() {
    QFETCH(int, inset);
    QFETCH(QString, side);
    QFETCH(QPalette::ColorRole, role);
    const QRect ring = inWindow(form->Panel2).adjusted(inset, inset, -inset, -inset);
    // Each side without the two pixels at either end, where the bevels meet.
    const QRect inner = ring.adjusted(2, 2, -2, -2);
    QRect line;
    if (side == u"top")
        line = QRect(inner.left(), ring.top(), inner.width(), 1);
    else if (side == u"bottom")
        line = QRect(inner.left(), ring.bottom(), inner.width(), 1);
    else if (side == u"left")
        line = QRect(ring.left(), inner.top(), 1, inner.height());
    else
        line = QRect(ring.right(), inner.top(), 1, inner.height());

    const QRgb colour = form->Panel2->palette().color(role).rgb();
    const QString fault =
        firstUndoubled(shot(), line, [&](QPoint) -> std::optional<QRgb> { return colour; });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, since Qt reads the factor while starting
    // up.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    QApplication application(argc, argv);
    TestWindowScaling test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_scaling.moc"
