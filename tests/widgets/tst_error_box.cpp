/*
 * Checks how a program path becomes a box title, how a message gets its closing full stop, and
 * what box the user finally sees. The first two are tables of input and expected text for
 * applicationTitle and errorBoxText. The last opens a real box through showErrorBox while a
 * BoxWatcher, installed beforehand, notes its state and presses OK. The notes are compared once
 * the call is back, and there the title and text rules are met again in the shown box.
 */
#include "widgets/error_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

using namespace widgets;

namespace {

// Values copied at the moment of showing, since the box may be gone by the time the test compares
// them. The mouse grabber in particular says something only if it is read at that moment.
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

    // A filter on the application object sees the events of the objects in its thread, so the box
    // is found without a pointer to it. The watch lasts as long as the BoxWatcher lives.
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            seen << SeenBox{box->windowTitle(),     box->text(),           box->icon(),
                            box->standardButtons(), box->windowModality(), QWidget::mouseGrabber()};
            // Queued, so that the click comes from the event loop after the box has finished
            // showing, not in the middle of its show event. The box needs an OK button, as
            // button() returns null without one.
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click,
                                      Qt::QueuedConnection);
        }
        // The event is only observed and goes on to its receiver.
        return false;
    }
};

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void titleComesFromTheExecutableName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/varnolix"
                               << "varnolix";
        // The directory goes first, then everything from the first dot on, which leaves "VARNO";
        // the first letter stays and the others become small.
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
        // Nothing stands before the first dot, so the title is empty.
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

    // The last character decides by its code: above the full stop's 46 a full stop is added,
    // otherwise the text stays as it is. The slash (47) and the hyphen (45) test both sides of
    // that limit, and an empty text stays empty.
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

    void anErrorIsShownInAStopBoxOverTheWholeProgram() {
        QWidget control;
        control.resize(80, 40);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        control.grabMouse();
        // Makes sure that the grab is really held; otherwise the null grabber expected at the end
        // would prove nothing.
        QCOMPARE(QWidget::mouseGrabber(), &control);

        // Has to exist before the call below, as nothing else here closes the box.
        BoxWatcher boxes;
        showErrorBox(QStringLiteral("JPEG error #42"));
        QCOMPARE(boxes.seen.size(), 1);
        const SeenBox& box = boxes.seen.first();
        QCOMPARE(box.text, QStringLiteral("JPEG error #42."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.title, applicationTitle(QCoreApplication::applicationFilePath()));
        // A literal beside the computed title, so that a wrong applicationTitle cannot confirm
        // itself. It ties the test to the name of its executable.
        QCOMPARE(box.title, QStringLiteral("tst_error_box"));
        QCOMPARE(box.mouseGrabber, nullptr);
    }
};

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"
