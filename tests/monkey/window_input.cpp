/*
 * Replays one input record into a window through Qt's own test entry points and then drains the
 * event queue before returning. Mouse records and key records take separate routes, but share the
 * mapping from record kind to Qt event type.
 */
#include "window_input.h"

#include <QCoreApplication>
#include <QTest>

namespace monkey {

namespace {

// Text sent along with the key, since input fields insert the text and not the key code; other
// keys send an empty text.
QString keyText(int key) {
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    default:
        return {};
    }
}

QEvent::Type eventType(InputKind kind) {
    switch (kind) {
    case InputKind::MousePress:
        return QEvent::MouseButtonPress;
    case InputKind::MouseRelease:
        return QEvent::MouseButtonRelease;
    case InputKind::MouseMove:
        return QEvent::MouseMove;
    case InputKind::KeyPress:
        return QEvent::KeyPress;
    case InputKind::KeyRelease:
        return QEvent::KeyRelease;
    }
    return QEvent::None;
}

} // namespace

void deliver(QWindow* window, const InputEvent& input) {
    if (input.isMouse()) {
        const QPointF at(input.at);
        // Local and global position are derived from the same point, so they agree wherever the
        // window stands at that moment.
        qt_handleMouseEvent(window, at, window->mapToGlobal(at), input.held, input.button,
                            eventType(input.kind), Qt::NoModifier, input.timestamp);
    } else {
        qt_handleKeyEvent(window, eventType(input.kind), input.key, input.modifiers,
                          keyText(input.key));
    }
    // Runs what the input has posted, so the next input meets the updated window.
    QCoreApplication::processEvents();
}

} // namespace monkey
