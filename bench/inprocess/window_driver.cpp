/*
 * Lets a benchmark act on a shown TForm1 as a mouse would and tell when the result has been
 * painted. Mouse events go straight to the native window, while the repaints they cause wait in
 * the event loop until it is run. A caller therefore reads the paint count first, sends the event,
 * then runs the loop until the count has passed that value.
 */
#include "window_driver.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>

#include <stdexcept>

namespace bench {

PaintCounter::PaintCounter(QWidget* widget) {
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++count_;
    // False passes the event on, so the widget still paints itself; the count rises just before it
    // does.
    return false;
}

bool processEventsUntilPainted(const PaintCounter& counter, int before) {
    // The limit of 100 rounds makes a widget that never repaints end in false instead of a hang.
    for (int round = 0; round < 100 && counter.count() <= before; ++round)
        QCoreApplication::processEvents();
    return counter.count() > before;
}

namespace {

void sendMouse(TForm1& form, QEvent::Type type, QPoint at, Qt::MouseButtons held,
               Qt::MouseButton button) {
    // The native window exists once the form has been shown, which the WindowDriver constructor
    // sees to.
    QWindow* window = form.windowHandle();
    QMouseEvent event(type, QPointF(at), window->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

} // namespace

WindowDriver::WindowDriver() : form_(std::make_unique<TForm1>()) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get()))
        throw std::runtime_error("the window was never exposed");
    QCoreApplication::processEvents();
}

QPoint WindowDriver::centreOf(const QWidget* widget) const {
    return widget->mapTo(form_.get(), widget->rect().center());
}

void WindowDriver::press(QPoint at) {
    sendMouse(*form_, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void WindowDriver::moveHeld(QPoint to) {
    sendMouse(*form_, QEvent::MouseMove, to, Qt::LeftButton, Qt::NoButton);
}

void WindowDriver::release(QPoint at) {
    // Qt's held buttons are those after the event, so a release names the left button but holds
    // none.
    sendMouse(*form_, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}

void WindowDriver::click(const QWidget* widget) {
    const QPoint at = centreOf(widget);
    press(at);
    QCoreApplication::processEvents();
    release(at);
    QCoreApplication::processEvents();
}

FreshCards::FreshCards(TForm1& form) : form_(form) {
    for (widgets::TImage* holder : form.findChildren<widgets::TImage*>()) {
        const QString name = holder->objectName();
        if (!name.startsWith(QStringLiteral("Image")) || name == QStringLiteral("Image0"))
            continue;
        bool isNumber = false;
        // "Image12" leaves "12" and is kept; "ImageA" leaves "A" and is passed over.
        name.mid(5).toInt(&isNumber);
        if (!isNumber)
            continue;
        QFile file(holder->pictureFile());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + holder->pictureFile().toStdString());
        // The bytes stay in memory, so a later renewal doesn't touch the disk.
        files_[holder] = file.readAll();
    }
    if (files_.size() != 86)
        throw std::runtime_error("expected 86 card holders");
}

void FreshCards::renewShownCard() {
    for (auto& [holder, file] : files_)
        if (holder->picture().sharesDataWith(form_.ImageA->picture()))
            holder->assignPicture(pictures::Picture::fromFileBytes(file));
}

} // namespace bench
