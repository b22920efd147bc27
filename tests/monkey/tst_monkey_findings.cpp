#include "input_script.h"
#include "window_input.h"

#include "app/tform1.h"
#include "practice/practice_surface.h"

#include <QTest>

#include <memory>

using monkey::InputEvent;
using monkey::InputKind;

// Faults the seeded monkey found, each reduced to the few events that show it.
class TestMonkeyFindings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void penLiftedAfterTheCoverHidesUnderAHeldButton_data();
    void penLiftedAfterTheCoverHidesUnderAHeldButton();

private:
    void mouse(InputKind kind, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    void keyClick(int key);
    QImage surfacePixels() const { return form->ImageForm->picture().pixels(); }

    std::unique_ptr<TForm1> form;
    int clock = 1000;
};

void TestMonkeyFindings::init() {
    practice::PenDown = false;
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestMonkeyFindings::cleanup() {
    form.reset();
    practice::PenDown = false;
}

// A second apart, so that no two presses make a double click.
void TestMonkeyFindings::mouse(InputKind kind, QPoint at, Qt::MouseButton button,
                               Qt::MouseButtons held) {
    InputEvent event;
    event.kind = kind;
    event.at = at;
    event.button = button;
    event.held = held;
    event.timestamp = clock += 1000;
    monkey::deliver(form->windowHandle(), event);
}

void TestMonkeyFindings::keyClick(int key) {
    for (const InputKind kind : {InputKind::KeyPress, InputKind::KeyRelease}) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        event.timestamp = clock += 100;
        monkey::deliver(form->windowHandle(), event);
    }
}

void TestMonkeyFindings::penLiftedAfterTheCoverHidesUnderAHeldButton_data() {
    QTest::addColumn<int>("answerKey");
    QTest::addColumn<bool>("releaseOnTheSurface");
    // Return clicks the button as it goes down, Space as it comes up.
    QTest::newRow("Space, released on the panel") << int(Qt::Key_Space) << false;
    QTest::newRow("Space, released on the surface") << int(Qt::Key_Space) << true;
    QTest::newRow("Return, released on the panel") << int(Qt::Key_Return) << false;
    QTest::newRow("Return, released on the surface") << int(Qt::Key_Return) << true;
}

// Seed 5 of the monkey, event 28651. The press on the cover gives the cover Qt's implicit
// mouse grab; the answer hides the cover and with it the grab. A second button pressed on the
// surface then starts a stroke that Qt's implicit grab does not capture: unless the surface
// captures it itself, both releases are lost, the pen stays down and a bare move draws.
void TestMonkeyFindings::penLiftedAfterTheCoverHidesUnderAHeldButton() {
    QFETCH(int, answerKey);
    QFETCH(bool, releaseOnTheSurface);
    const QImage photo = form->Image0->picture().pixels();
    keyClick(Qt::Key_Space);
    QVERIFY(form->ImageB->isVisible());
    const QPoint onCover = form->ImageB->mapTo(form.get(), form->ImageB->rect().center());
    const QPoint onSurface = form->ImageForm->pos() + QPoint(92, 92);
    const QPoint releaseAt = releaseOnTheSurface ? onSurface : onCover;
    mouse(InputKind::MousePress, onCover, Qt::LeftButton, Qt::LeftButton);
    keyClick(answerKey);
    QVERIFY(!form->ImageB->isVisible());
    mouse(InputKind::MousePress, onSurface, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    mouse(InputKind::MouseRelease, releaseAt, Qt::RightButton, Qt::LeftButton);
    mouse(InputKind::MouseRelease, releaseAt, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!practice::PenDown);

    mouse(InputKind::MouseMove, onSurface + QPoint(100, 50), Qt::NoButton, Qt::NoButton);
    QCOMPARE(surfacePixels(), photo);
}

QTEST_MAIN(TestMonkeyFindings)
#include "tst_monkey_findings.moc"
