#include "sample_files.h"
#include "widgets/error_box.h"
#include "widgets/image_control.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <cstdio>
#include <stdexcept>

#include <jerror.h>
#include <jpeglib.h>

using namespace pictures;
using namespace widgets;

namespace {

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality;
    QWidget* mouseGrabber;
};

// Records every message box as it is shown and closes it with OK, as a learner would.
class BoxWatcher : public QObject {
public:
    QList<SeenBox> seen;

    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            seen << SeenBox{box->windowTitle(),     box->text(),           box->icon(),
                            box->standardButtons(), box->windowModality(), QWidget::mouseGrabber()};
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

// A control whose press handler grabs the mouse and then fails half-way.
class FailingControl : public QWidget {
public:
    std::function<void()> failure;
    int pressesStarted = 0;
    int pressesFinished = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        runHandler([this] {
            ++pressesStarted;
            grabMouse();
            failure();
            ++pressesFinished;
        });
    }
};

QByteArray undecodableJpeg() {
    QByteArray file = jpegFile(patternImage(40, 30));
    file[sofStart(file) + 12] = 3; // first component: undefined quantisation table
    return file;
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void titleComesFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/varnolix"
                               << "varnolix";
        QTest::newRow("cut at the first dot") << "/x/VARNO.LIX.exe"
                                              << "Varno";
        QTest::newRow("capital first letter kept") << "/opt/VarNoLiX"
                                                   << "Varnolix";
        QTest::newRow("small first letter kept") << "/opt/vARNOLIX"
                                                 << "varnolix";
        QTest::newRow("blank inside") << "C/Mein Trainer"
                                      << "Mein trainer";
        QTest::newRow("umlauts") << "/a/ÜBUNG.exe"
                                 << "Übung";
        QTest::newRow("no directory") << "Trainer.bin"
                                      << "Trainer";
        QTest::newRow("dot first") << "/a/.hidden"
                                   << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void titleComesFromTheExecutableName() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    void fullStopAfterTextsEndingAboveIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit") << "JPEG error #53"
                               << "JPEG error #53.";
        QTest::newRow("letter") << "Invalid bitmap"
                                << "Invalid bitmap.";
        QTest::newRow("already a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("exclamation mark") << "Stop!"
                                          << "Stop!";
        QTest::newRow("closing parenthesis") << "(x)"
                                             << "(x)";
        QTest::newRow("hyphen, just below") << "a-"
                                            << "a-";
        QTest::newRow("slash, just above") << "a/"
                                           << "a/.";
        QTest::newRow("blank") << "end "
                               << "end ";
        QTest::newRow("umlaut") << "Grüße"
                                << "Grüße.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopAfterTextsEndingAboveIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errorBoxText(message), shown);
    }

    void anErrorInAHandlerIsShownAndTheProgramGoesOn_data() {
        QTest::addColumn<std::function<void()>>("failure");
        QTest::addColumn<QString>("text");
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

        BoxWatcher boxes;
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(control->pressesStarted, 1);
        QCOMPARE(control->pressesFinished, 0);
        QCOMPARE(boxes.seen.size(), 1);
        const SeenBox& box = boxes.seen.first();
        QCOMPARE(box.text, text);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.title, applicationTitle(QCoreApplication::applicationFilePath()));
        QCOMPARE(box.title, QStringLiteral("tst_error_box"));
        QCOMPARE(box.mouseGrabber, nullptr);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));

        // The program goes on: the next press reaches the control again.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(control->pressesStarted, 2);
        QCOMPARE(boxes.seen.size(), 2);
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

        BoxWatcher boxes;
        for (int press = 1; press <= 2; ++press) {
            QTest::keyClick(&button, Qt::Key_Space);
            QCOMPARE(clicks, press);
            QCOMPARE(boxes.seen.size(), press);
            QCOMPARE(boxes.seen.last().text, QStringLiteral("JPEG error #7."));
            QVERIFY(!button.isDown());
        }
    }

    void aPictureThatFailsWhilePaintingIsReportedOnce() {
        QWidget window;
        window.resize(200, 100);
        auto* image = new TImage(&window);
        image->setGeometry(0, 0, 60, 40);
        image->assignPicture(Picture::fromFileBytes(undecodableJpeg()));
        reportPictureErrors(&window);

        BoxWatcher boxes;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int paint = 0; paint < 3; ++paint) {
            image->repaint();
            QCoreApplication::processEvents();
        }
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("JPEG error #%1.").arg(JERR_NO_QUANT_TABLE));
        QCOMPARE(boxes.seen.first().icon, QMessageBox::Critical);
    }

    void aPictureFileThatCannotBeReadIsReportedOnceTheLayoutIsBuilt() {
        QWidget window;
        auto* image = new TImage(&window);
        // As the generated layout code sets it, before anything is wired.
        image->setProperty("pictureFile", QStringLiteral(":/assets/none.jpg"));
        reportPictureErrors(&window);

        BoxWatcher boxes;
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text, QStringLiteral("Cannot read picture :/assets/none.jpg."));
        QCoreApplication::processEvents();
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(image->picture().isEmpty());
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    TestErrorBox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_box.moc"
