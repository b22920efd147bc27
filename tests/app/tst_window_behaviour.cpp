/*
 * Drives a live TForm1 with window events and checks what a user would meet: activation, focus,
 * painting and strokes on the practice surface. init() builds a new form for each run, and
 * showAndActivate() brings it up, which also puts the photo of Image0 on ImageForm. The tests then
 * send the mouse through press(), moveHeld() and release(), or keys through QTest, and compare
 * pixels of the two pictures. The form and the global PenDown are shared state, and cleanup()
 * resets both. The mouse helpers take window coordinates, so a picture point needs ImageForm's
 * position added.
 */
#include "app/tform1.h"
#include "desktop/window_placement.h"
#include "practice/practice_surface.h"
#ifdef Q_OS_WIN
#include "desktop/windows/window_frame.h"
#endif

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using practice::PenDown;

namespace {

// qRgb() sets alpha to 255, as pixel() does for an RGB32 image, so the two compare directly.
const QRgb purple = qRgb(128, 0, 128);

// Pictures and grabs may come in different formats. With one format and opaque alpha on both
// sides, whole images and single pixels compare equal when their colours do.
QImage asRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot named without that ending. The helpers stay out of the slots
// section, or they would be taken for tests.
class TestWindowBehaviour : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void centredOnThePrimaryScreen();
    void activationLoadsThePhotoBeforeTheFirstPaint_data();
    void activationLoadsThePhotoBeforeTheFirstPaint();
    void activationResetsOnlyOnce();
    void surfaceShowsThePhotoColumnsByTheRoundingRule_data();
    void surfaceShowsThePhotoColumnsByTheRoundingRule();
    void buttonHasTheFocusAndClicksFromTheKeyboard_data();
    void buttonHasTheFocusAndClicksFromTheKeyboard();
    void tabOrder();
    void onlyTheSelectedRadioButtonIsATabStop();
    void labelsAreTransparentOverThePhoto();
    void pressOnALabelStartsNoStroke_data();
    void pressOnALabelStartsNoStroke();
    void pressWhereAHiddenLabelLiesDraws();
    void strokeGoesOnPastTheSurfaceEdge();
    void promptButtonRunsTheCycle();
    void newPromptFromTheKeyboardMidStrokeLiftsThePen();
    void closingMidStrokeEndsTheProgram();

private:
    // Mouse events go to the window, so that Qt's own hit-testing and implicit grab apply.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::MouseButton button = Qt::NoButton);
    // The held buttons are the state after the event, as Qt reports it: a press already includes
    // the left button and a release no longer does. A move has no button of its own, only a held
    // one.
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void moveHeld(QPoint to) { mouse(QEvent::MouseMove, to, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton); }
    void showAndActivate();
    // This is ImageForm's own picture with its full 460 columns, not the 449 columns painted on
    // the screen, so strokes are checked in picture coordinates.
    QImage surfacePixels() const { return asRgb32(form->ImageForm->picture().pixels()); }
    QImage photoPixels() const { return asRgb32(form->Image0->picture().pixels()); }

    // Replaced for each test and each data row, because the photo is loaded on a form's first
    // activation and a used form could not show that again.
    std::unique_ptr<TForm1> form;
};

void TestWindowBehaviour::init() {
    form = std::make_unique<TForm1>();
}

// PenDown is global and outlives the form. A test may end with the button still held, as
// newPromptFromTheKeyboardMidStrokeLiftsThePen() does, and the next one must not begin with the
// pen down.
void TestWindowBehaviour::cleanup() {
    form.reset();
    PenDown = false;
}

void TestWindowBehaviour::mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held,
                                Qt::MouseButton button) {
    // The window handle exists once the form has been shown, so showAndActivate() has to come
    // before any mouse event.
    QWindow* window = form->windowHandle();
    QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    // sendEvent() delivers the event before it returns, so a test can read PenDown or the pixels
    // on its next line without waiting.
    QCoreApplication::sendEvent(window, &event);
}

// Activation arrives some time after show(), and both the keyboard focus and the photo depend on
// it, so the tests wait here before they send anything.
void TestWindowBehaviour::showAndActivate() {
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestWindowBehaviour::centredOnThePrimaryScreen() {
    showAndActivate();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
#ifdef Q_OS_WIN
    // Windows' window rectangle: Qt's frame geometry there leaves the shadow's borders out.
    const QRect outer = form->geometry().marginsAdded(*desktop::visibleFrameOf(form.get()));
#else
    const QRect outer = form->frameGeometry();
#endif
    QCOMPARE(outer.topLeft(), desktop::centredTopLeft(screen, outer.size()));
    // The same rule is worked out again without centredTopLeft(), so a mistake in that function
    // cannot confirm itself. An odd rest is rounded down: 1277 spare pixels put the left edge 638
    // pixels in.
    QCOMPARE(outer.left() - screen.left(), (screen.width() - outer.width()) / 2);
    QCOMPARE(outer.top() - screen.top(), (screen.height() - outer.height()) / 2);
}

void TestWindowBehaviour::activationLoadsThePhotoBeforeTheFirstPaint_data() {
    QTest::addColumn<bool>("activatedAtOnce");
    QTest::newRow("activated when shown") << true;
    QTest::newRow("painted before activated") << false;
}

void TestWindowBehaviour::activationLoadsThePhotoBeforeTheFirstPaint() {
    struct FirstPaint : QObject {
        bool seen = false;
        bool photoThen = false;
        // The filter runs before the widget handles the event, so it sees the picture as the first
        // paint will find it. Later paints are ignored, and returning false lets the painting go
        // on. The cast holds because the filter is installed on ImageForm alone.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !seen) {
                seen = true;
                photoThen = !static_cast<widgets::TImage*>(watched)->picture().isEmpty();
            }
            return false;
        }
    } firstPaint;
    QFETCH(bool, activatedAtOnce);
    form->ImageForm->installEventFilter(&firstPaint);
    if (activatedAtOnce) {
        showAndActivate();
    } else {
        // Some window managers have the window painted before they activate it.
        form->grab();
        // grab() paints the form without activating it, so in this row the photo has to be in
        // place by some way other than activation.
        QVERIFY(!form->isActiveWindow());
    }
    QTRY_VERIFY(firstPaint.seen);
    QVERIFY(firstPaint.photoThen);
    // As long as nothing is drawn, the surface shares the photo's data instead of holding pixels
    // of its own.
    QVERIFY(form->ImageForm->picture().sharesDataWith(form->Image0->picture()));
    const QImage shown = asRgb32(form->ImageForm->grab().toImage());
    // Column 0 of the surface shows column 0 of the photo and the height is not scaled, so this
    // pixel compares at the same position in both.
    QCOMPARE(shown.pixel(0, 100), photoPixels().pixel(0, 100));
    form->ImageForm->removeEventFilter(&firstPaint);
}

void TestWindowBehaviour::activationResetsOnlyOnce() {
    showAndActivate();
    // The surface starts at (8, 8), so the stroke runs from picture point (200, 150) to (300,
    // 150). Its middle must be purple, or the comparison at the end would prove nothing.
    press({208, 158});
    moveHeld({308, 158});
    release({308, 158});
    const QImage drawn = surfacePixels();
    QCOMPARE(drawn.pixel(250, 150), purple);

    // A second window takes the activation away, and activateWindow() then gives the form its
    // second one. Loading the photo again at that point would wipe out the stroke.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(surfacePixels(), drawn);
}

void TestWindowBehaviour::surfaceShowsThePhotoColumnsByTheRoundingRule_data() {
    QTest::addColumn<qreal>("ratio");
    // In each point x is the surface column and y the photo column it must show. Photo column 22
    // gives 21.47 and so lands on 21, and the last one, 459, gives 448.02 and lands on the last
    // surface column, 448.
    QTest::addColumn<QList<QPoint>>("controlAndPhotoColumns");
    // Photo column x belongs at surface column round(x * 449 / 460), halves to even; where two
    // land on one surface column, the first is shown: 20 (19.52) and 21 (20.498) land on 20.
    const QList<QPoint> columns{{0, 0},   {1, 1},     {19, 19},  {20, 20},
                                {21, 22}, {437, 448}, {448, 459}};
    QTest::newRow("ratio 1") << 1.0 << columns;
    QTest::newRow("ratio 2") << 2.0 << columns;
}

// Checked against the photo as Qt's own BMP reader decodes it.
void TestWindowBehaviour::surfaceShowsThePhotoColumnsByTheRoundingRule() {
    QFETCH(qreal, ratio);
    QFETCH(QList<QPoint>, controlAndPhotoColumns);
    showAndActivate();
    const QImage photo = asRgb32(QImage(QStringLiteral(":/assets/background.bmp"), "BMP"));
    QCOMPARE(photo.size(), QSize(460, 233));
    // At ratio 2 the image has 898 by 466 device pixels. Setting the ratio on it makes render() go
    // on counting in 449 by 233 logical pixels and still fill the whole image.
    QImage shown(form->ImageForm->size() * ratio, QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    form->ImageForm->render(&shown);
    for (const QPoint& columns : controlAndPhotoColumns) {
        const int control = columns.x();
        const int source = columns.y();
        for (int y = 0; y < photo.height(); ++y)
            for (int sub = 0; sub < int(ratio) * int(ratio); ++sub) {
                // One logical pixel covers ratio times ratio device pixels, which sub counts row
                // by row. At ratio 2, column 21 and row 100 give (42, 200), (43, 200), (42, 201)
                // and (43, 201), and each must equal photo pixel (22, 100). This needs
                // whole-number ratios.
                const int sx = control * int(ratio) + sub % int(ratio);
                const int sy = y * int(ratio) + sub / int(ratio);
                if (shown.pixel(sx, sy) != photo.pixel(source, y))
                    QFAIL(qPrintable(QStringLiteral("surface column %1, row %2 does not show "
                                                    "photo column %3")
                                         .arg(control)
                                         .arg(y)
                                         .arg(source)));
            }
    }
}

void TestWindowBehaviour::buttonHasTheFocusAndClicksFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestWindowBehaviour::buttonHasTheFocusAndClicksFromTheKeyboard() {
    QFETCH(int, key);
    showAndActivate();
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    QSignalSpy clicks(form->Button1, &QPushButton::clicked);
    // The key goes to the window and not to the button, so the result depends on where the focus
    // really is. Space clicks on release and Return on press, and either way one keystroke must
    // count once.
    QTest::keyClick(form->windowHandle(), Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
}

void TestWindowBehaviour::tabOrder() {
    showAndActivate();
    // The round starts at Button1, which has the focus after activation, so the eighth Tab comes
    // back to it. RadioButton2 is left out because it is not selected, and CheckBox1 comes after
    // the radio button in spite of its number.
    const QList<QWidget*> cycle{form->CheckBox2, form->CheckBox3, form->CheckBox4,
                                form->CheckBox5, form->CheckBox7, form->RadioButton1,
                                form->CheckBox1, form->Button1};
    for (QWidget* next : cycle) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestWindowBehaviour::onlyTheSelectedRadioButtonIsATabStop() {
    showAndActivate();
    // Backwards from the start, before either radio button has had the focus.
    form->CheckBox1->setFocus();
    QTest::keyClick(form->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form->RadioButton1);

    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    QVERIFY(form->RadioButton2->isChecked());
    form->Button1->setFocus();
    QList<QWidget*> visited;
    // Eight steps make one full round from Button1. Five check boxes take indexes 0 to 4, which
    // leaves index 5 for the selected radio button.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited.indexOf(form->RadioButton2), 5);
    QVERIFY(!visited.contains(form->RadioButton1));
}

void TestWindowBehaviour::labelsAreTransparentOverThePhoto() {
    showAndActivate();
    const QImage window = asRgb32(form->grab().toImage());
    // The labels are siblings of ImageForm and not its children, so this grab shows the surface
    // without them.
    const QImage surface = asRgb32(form->ImageForm->grab().toImage());
    for (QLabel* label : {static_cast<QLabel*>(form->Label1), form->Label13, form->Label14}) {
        int ink = 0;
        const QRect area = label->geometry();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // A pixel must be either purple ink or what the surface shows at the same place.
                // The surface starts at (8, 8), hence the 8 taken off both coordinates.
                const QRgb shown = window.pixel(x, y);
                if (shown == purple)
                    ++ink;
                else
                    QCOMPARE(shown, surface.pixel(x - 8, y - 8));
            }
        // A label that drew nothing would pass the pixel check above, so some ink is required as
        // well.
        QVERIFY2(ink > 50, qPrintable(label->objectName()));
    }
}

void TestWindowBehaviour::pressOnALabelStartsNoStroke_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hintShown");
    QTest::newRow("Label1") << "Label1" << false;
    QTest::newRow("Label13") << "Label13" << false;
    QTest::newRow("Label14") << "Label14" << false;
    QTest::newRow("Label2 while shown") << "Label2" << true;
    QTest::newRow("Label15 while shown") << "Label15" << true;
}

void TestWindowBehaviour::pressOnALabelStartsNoStroke() {
    QFETCH(QString, label);
    QFETCH(bool, hintShown);
    showAndActivate();
    // The hints start hidden. Showing them by hand tests their effect on the mouse without going
    // through the prompt button.
    if (hintShown)
        for (QLabel* hint : {form->Label2, form->Label3, form->Label11, form->Label15})
            hint->show();
    const QPoint onLabel = form->findChild<QLabel*>(label)->geometry().center();
    // The press lands on the label and the moves then leave it, so a stroke begun by mistake would
    // mark the surface.
    press(onLabel);
    QVERIFY(!PenDown);
    moveHeld(onLabel + QPoint(60, 30));
    moveHeld(onLabel + QPoint(120, 90));
    release(onLabel + QPoint(120, 90));
    QVERIFY(!PenDown);
    // Shared data shows that nothing has written to the surface; equal pixels alone would miss a
    // write of the same colours.
    QVERIFY(form->ImageForm->picture().sharesDataWith(form->Image0->picture()));
    QCOMPARE(surfacePixels(), photoPixels());
    QCOMPARE(form->Label2->isVisible(), hintShown);
}

void TestWindowBehaviour::pressWhereAHiddenLabelLiesDraws() {
    showAndActivate();
    // A hidden widget keeps its geometry but takes no mouse events, so the press falls through to
    // the surface. The stroke runs from (373, 30) to (333, 30) in the window, and its middle is
    // picture point (345, 22).
    const QPoint onHiddenLabel = form->Label2->geometry().center();
    press(onHiddenLabel);
    QVERIFY(PenDown);
    moveHeld(onHiddenLabel + QPoint(-40, 0));
    release(onHiddenLabel + QPoint(-40, 0));
    QVERIFY(!PenDown);
    const QPoint picturePoint = onHiddenLabel - form->ImageForm->pos() + QPoint(-20, 0);
    QCOMPARE(surfacePixels().pixel(picturePoint), purple);
}

void TestWindowBehaviour::strokeGoesOnPastTheSurfaceEdge() {
    showAndActivate();
    const QImage photoBefore = photoPixels();
    const QPoint origin = form->ImageForm->pos();
    press(origin + QPoint(440, 100));
    moveHeld(origin + QPoint(470, 100)); // over the prompt panel
    moveHeld(origin + QPoint(600, 100));
    // From press to release the moves keep going to the widget that was pressed, so the pen stays
    // down even over the panel.
    QVERIFY(PenDown);
    const QImage drawn = surfacePixels();
    // The surface is 449 columns wide but its picture has 460, so the stroke must reach picture
    // column 459, past the widget's last column, 448.
    for (int x = 440; x <= 459; ++x)
        QCOMPARE(drawn.pixel(x, 100), purple);
    release(origin + QPoint(600, 100));
    QVERIFY(!PenDown);
    // This move still reports the left button as held, but the stroke is over and it must not
    // draw.
    moveHeld(origin + QPoint(300, 200));
    QCOMPARE(surfacePixels(), drawn);
    // The surface shared its data with Image0 before the stroke. Drawing has to give it pixels of
    // its own, or the stroke would spoil the photo that later resets rely on.
    QCOMPARE(photoPixels(), photoBefore);
}

void TestWindowBehaviour::promptButtonRunsTheCycle() {
    showAndActivate();
    // Something is drawn first, so that the comparison with the photo after the click proves the
    // surface was reset.
    press(form->ImageForm->pos() + QPoint(100, 150));
    moveHeld(form->ImageForm->pos() + QPoint(200, 150));
    release(form->ImageForm->pos() + QPoint(200, 150));

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Button1->text(), QStringLiteral("Vorgabe erläutern"));
    QVERIFY(form->ImageB->isVisible());
    QVERIFY(form->Label2->isVisible());
    QCOMPARE(surfacePixels(), photoPixels());

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Button1->text(), QStringLiteral("Neue Vorgabe"));
    QVERIFY(!form->ImageB->isVisible());
}

void TestWindowBehaviour::newPromptFromTheKeyboardMidStrokeLiftsThePen() {
    showAndActivate();
    const QPoint origin = form->ImageForm->pos();
    press(origin + QPoint(100, 150));
    moveHeld(origin + QPoint(150, 150));
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    // Space clicks the button while the mouse button is still held. No release has come, so the
    // click itself has to end the stroke.
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    QCOMPARE(form->Button1->text(), QStringLiteral("Vorgabe erläutern"));
    QVERIFY(!PenDown);

    // The rest of the stroke draws nothing on the fresh photo, in purple or in black.
    moveHeld(origin + QPoint(250, 200));
    moveHeld(origin + QPoint(300, 100));
    QCOMPARE(surfacePixels(), photoPixels());
    release(origin + QPoint(300, 100));

    // The next press starts a stroke of its own.
    press(origin + QPoint(300, 100));
    // The prompt brought up the hint labels, as promptButtonRunsTheCycle() checks, and drawing
    // again must have hidden them by the end.
    moveHeld(origin + QPoint(350, 100));
    QCOMPARE(surfacePixels().pixel(325, 100), purple);
    QVERIFY(!form->Label2->isVisible());
}

void TestWindowBehaviour::closingMidStrokeEndsTheProgram() {
    showAndActivate();
    // A zero timer fires once exec() is running, so the window closes inside the loop it is meant
    // to end, with the button still held.
    QTimer::singleShot(0, this, [this] {
        press(form->ImageForm->pos() + QPoint(100, 100));
        moveHeld(form->ImageForm->pos() + QPoint(150, 100));
        QVERIFY(PenDown);
        form->close();
    });
    // Should the loop not end with the window, it ends here with a code that fails the test.
    QTimer::singleShot(10000, this, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the code moc makes for
// it has to be included at the end.
QTEST_MAIN(TestWindowBehaviour)
#include "tst_window_behaviour.moc"
