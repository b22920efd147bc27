/*
 * Checks that an exception thrown in a handler ends in a message while the program keeps running.
 * initTestCase replaces the real box with recordingBox, which only notes each call in shown, so
 * nothing waits for a click; init empties that list before each test and data row. The tests fail
 * in a mouse press, in a button's click, while painting and while loading a picture file, then
 * compare the recorded texts and their number.
 */
#include "app/handler_boundary.h"
#include "sample_files.h"
#include "widgets/image_control.h"
#include "widgets/stop_box.h"

#include <QPushButton>
#include <QtTest>
#include <functional>
#include <stdexcept>

#include <jerror.h>
#include <jpeglib.h>

using app::runHandler;
using pictures::Picture;
using pictures::PictureError;
using widgets::TImage;

namespace {

struct ShownError {
    QString title;
    QString text;
    QWidget* mouseGrabber;
};

// Every error the error box showed, and who held the mouse then; closed at once, as with OK.
QList<ShownError> shown;

void recordingBox(const QString& title, const QString& text) {
    shown << ShownError{title, text, QWidget::mouseGrabber()};
}

// A control whose press handler grabs the mouse and then fails half-way.
class FailingControl : public QWidget {
public:
    std::function<void()> failure;
    int pressesStarted = 0;
    int pressesFinished = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        runHandler([this] {
            // Counted on both sides of the failure: started without finished shows that the throw
            // left the handler half-way.
            ++pressesStarted;
            grabMouse();
            failure();
            ++pressesFinished;
        });
    }
};

QByteArray undecodableJpeg() {
    QByteArray file = jpegFile(patternImage(40, 30));
    // Counted from the marker's first byte: marker 0 and 1, length 2 and 3, precision 4, height
    // and width 5 to 8, component count 9, then the component's id 10, sampling 11 and table
    // number 12.
    file[sofStart(file) + 12] = 3; // first component: undefined quantisation table
    return file;
}

} // namespace

class TestHandlerBoundary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { widgets::useStopBox(&recordingBox); }
    void init() { shown.clear(); }

    void anErrorInAHandlerIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<std::function<void()>>("failure");
        QTest::addColumn<QString>("text");
        // This text is expected with a full stop added; the one in the next row already ends in an
        // exclamation mark and is expected unchanged.
        QTest::newRow("picture error")
            << std::function<void()>([] { throw PictureError("JPEG error #42"); })
            << "JPEG error #42.";
        QTest::newRow("other error")
            << std::function<void()>([] { throw std::runtime_error("Speicher voll!"); })
            << "Speicher voll!";
    }
    void anErrorInAHandlerIsShownAndTheProgramGoesOn() {
        QFETCH(std::function<void()>, failure);
        QFETCH(QString, text);
        QWidget window;
        window.resize(200, 100);
        auto* control = new FailingControl;
        control->setParent(&window);
        control->setGeometry(10, 10, 80, 40);
        control->failure = failure;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Sent to the window, not to the control, so that Qt does the routing. The point (20, 20)
        // lies in the control, which covers 10 to 89 across and 10 to 49 down.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(control->pressesStarted, 1);
        QCOMPARE(control->pressesFinished, 0);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, text);
        QCOMPARE(shown.first().title, QStringLiteral("tst_handler_boundary"));
        // The handler grabbed the mouse before it threw, so no grabber here means the grab was
        // released before the box was called.
        QCOMPARE(shown.first().mouseGrabber, nullptr);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));

        // The program goes on: the next press reaches the control again.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(control->pressesStarted, 2);
        QCOMPARE(shown.size(), 2);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    }

    void anErrorInAButtonsClickHandlerIsShown() {
        QPushButton button("Neue Vorgabe");
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&clicks] {
            runHandler([&clicks] {
                ++clicks;
                throw PictureError("JPEG error #7");
            });
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));

        for (int press = 1; press <= 2; ++press) {
            // A key click is a press and a release. The second round shows that the button still
            // works after a handler that threw.
            QTest::keyClick(&button, Qt::Key_Space);
            QCOMPARE(clicks, press);
            QCOMPARE(shown.size(), press);
            QCOMPARE(shown.last().text, QStringLiteral("JPEG error #7."));
            QVERIFY(!button.isDown());
        }
    }

    void aPictureThatFailsWhilePaintingIsReportedOnce() {
        QWidget window;
        window.resize(200, 100);
        auto* image = new TImage(&window);
        image->setGeometry(0, 0, 60, 40);
        image->assignPicture(Picture::fromFileBytes(undecodableJpeg()));
        app::reportPictureErrors(&window);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int paint = 0; paint < 3; ++paint) {
            // repaint() paints at once, so the broken picture is painted repeatedly; processEvents
            // lets a queued report reach the box before the count is checked.
            image->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(shown.size(), 1);
        // The number comes from libjpeg's own header, so the expected text follows the library in
        // use.
        QCOMPARE(shown.first().text, QStringLiteral("JPEG error #%1.").arg(JERR_NO_QUANT_TABLE));
    }

    void aPictureFileThatCannotBeReadIsReportedOnceTheLayoutIsBuilt() {
        QWidget window;
        auto* image = new TImage(&window);
        // As the generated layout code sets it, before anything is wired.
        image->setProperty("pictureFile", QStringLiteral(":/assets/none.jpg"));
        // Called only after the unreadable file was set; the error must reach the box all the
        // same.
        app::reportPictureErrors(&window);

        // Waits, since the report may come only once the event loop runs. The later processEvents
        // would let a second report through, which the count then catches.
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("Cannot read picture :/assets/none.jpg."));
        QCoreApplication::processEvents();
        QCOMPARE(shown.size(), 1);
        QVERIFY(image->picture().isEmpty());
    }
};

QTEST_MAIN(TestHandlerBoundary)
#include "tst_handler_boundary.moc"
