/*
 * Turns a seed into a stream of plausible user input for one window. next() hands out events from
 * a queue and calls plan() once the queue has run dry; plan() picks a gesture and queues its
 * events through queueMouse() and queueKey(). Between them those two also advance the simulated
 * clock, pointer and held buttons, so a plan starts where the last one ended. The random choices
 * all draw from one generator, so adding or removing a draw shifts what a given seed produces from
 * there on.
 */
#include "input_script.h"

#include <array>

namespace monkey {

namespace {

struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// Picked by index with equal chance, so adding or reordering rows changes the stream of existing
// seeds.
const std::array<Key, 9> keys{{
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Enter, Qt::NoModifier, "Enter"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
}};

struct Button {
    Qt::MouseButton button;
    const char* name;
    int weight;
};

// The weights are percentages and must add up to 100, because anyButton() draws from 0 to 99 and
// walks down this table.
const std::array<Button, 5> buttons{{
    {Qt::LeftButton, "Left", 50},
    {Qt::RightButton, "Right", 15},
    {Qt::MiddleButton, "Middle", 15},
    {Qt::BackButton, "Back", 10},
    {Qt::ForwardButton, "Forward", 10},
}};

QString keyName(int key) {
    for (const Key& k : keys)
        if (k.key == key)
            return QString::fromLatin1(k.name);
    return QString::number(key);
}

QString buttonName(Qt::MouseButton button) {
    for (const Button& b : buttons)
        if (b.button == button)
            return QString::fromLatin1(b.name);
    return QString::number(int(button));
}

// How far outside the window a drag may wander.
constexpr int outsideMargin = 160;

} // namespace

QString InputEvent::describe() const {
    const QString where = QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y());
    const QString time = QStringLiteral(" t=%1").arg(timestamp);
    switch (kind) {
    case InputKind::MousePress:
        return QStringLiteral("press %1 at %2").arg(buttonName(button), where) + time;
    case InputKind::MouseRelease:
        return QStringLiteral("release %1 at %2").arg(buttonName(button), where) + time;
    case InputKind::MouseMove:
        return QStringLiteral("move to %1%2").arg(where, held ? QStringLiteral(" held") : "") +
               time;
    case InputKind::KeyPress:
        return QStringLiteral("key press %1").arg(keyName(key)) + time;
    case InputKind::KeyRelease:
        return QStringLiteral("key release %1").arg(keyName(key)) + time;
    }
    return {};
}

InputScript::InputScript(std::uint64_t seed, QSize window, std::vector<Target> targets)
    : random_(seed), window_(window), targets_(std::move(targets)) {
    // The sum is the range pointInside() draws from, so it has to match the weights in targets_.
    for (const Target& target : targets_)
        targetWeights_ += target.weight;
}

InputEvent InputScript::next() {
    // A loop rather than a single call, since planWhileHeld() may return without queuing anything.
    while (planned_.empty())
        plan();
    const InputEvent event = planned_.front();
    planned_.pop_front();
    return event;
}

// Gives 0 to n - 1. n must be above zero, as the remainder by zero is undefined.
int InputScript::below(int n) {
    return static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

QPoint InputScript::pointInside() {
    if (targetWeights_ > 0 && chance(40)) {
        int pick = below(targetWeights_);
        // Weighted pick: with weights 40, 3 and 1 a pick of 41 passes the first target, becomes 1
        // and lands in the second. A target 20 pixels wide with its left edge at 10 then gives x
        // from 10 to 29.
        for (const Target& target : targets_) {
            if (pick < target.weight) {
                const QRect& area = target.area;
                return {area.left() + below(area.width()), area.top() + below(area.height())};
            }
            pick -= target.weight;
        }
    }
    return {below(window_.width()), below(window_.height())};
}

QPoint InputScript::pointAnywhere() {
    if (chance(70))
        return pointInside();
    // The range is widened by the margin on both sides and shifted back by one margin: a window
    // 800 wide gives x from -160 to 959.
    return {below(window_.width() + 2 * outsideMargin) - outsideMargin,
            below(window_.height() + 2 * outsideMargin) - outsideMargin};
}

Qt::MouseButton InputScript::anyButton() {
    int pick = below(100);
    for (const Button& b : buttons) {
        if (pick < b.weight)
            return b.button;
        pick -= b.weight;
    }
    // Not reached while the weights add up to 100; it gives the function a result on every path.
    return Qt::LeftButton;
}

// The held buttons are updated before the event is filled in, so event.held already includes a
// button just pressed and no longer has one just released. afterMs counts from the previous queued
// event, mouse or key, since both kinds share one clock.
void InputScript::queueMouse(InputKind kind, QPoint at, Qt::MouseButton button, int afterMs) {
    if (kind == InputKind::MousePress)
        held_ |= button;
    else if (kind == InputKind::MouseRelease)
        held_ &= ~Qt::MouseButtons(button);
    clock_ += afterMs;
    pointer_ = at;
    InputEvent event;
    event.kind = kind;
    event.at = at;
    event.button = button;
    event.held = held_;
    event.timestamp = clock_;
    planned_.push_back(event);
}

void InputScript::queueKey(InputKind kind, int key, Qt::KeyboardModifiers modifiers, int afterMs) {
    clock_ += afterMs;
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.modifiers = modifiers;
    event.held = held_;
    event.timestamp = clock_;
    planned_.push_back(event);
}

void InputScript::plan() {
    // A key held down gets a one in five chance of release at each plan, ahead of any mouse
    // gesture, so it can stay down through several clicks or drags. The release repeats the key
    // and modifiers of the stored press.
    if (heldKey_ && chance(20)) {
        queueKey(InputKind::KeyRelease, heldKey_->key, heldKey_->modifiers, 20 + below(400));
        heldKey_.reset();
        return;
    }
    // With a button still down the gestures below would not fit, as they begin by assuming that
    // none is held.
    if (held_) {
        planWhileHeld();
        return;
    }
    const int pick = below(100);
    if (pick < 20) { // click, the release a few pixels off at most
        const QPoint at = pointInside();
        const Qt::MouseButton button = anyButton();
        queueMouse(InputKind::MousePress, at, button, 5 + below(700));
        // Each offset runs from -2 to 2, so a click near an edge may be released just outside the
        // window or its target.
        const QPoint jitter(below(5) - 2, below(5) - 2);
        queueMouse(InputKind::MouseRelease, at + jitter, button, 20 + below(250));
    } else if (pick < 28) { // double click: both presses within Qt's interval
        const QPoint at = pointInside();
        const Qt::MouseButton button = anyButton();
        // The long wait comes before the first press, to keep it apart from an earlier click. The
        // two presses are then 20 to 218 ms apart, two waits of 10 to 109 ms each.
        queueMouse(InputKind::MousePress, at, button, 500 + below(500));
        queueMouse(InputKind::MouseRelease, at, button, 10 + below(100));
        queueMouse(InputKind::MousePress, at, button, 10 + below(100));
        queueMouse(InputKind::MouseRelease, at, button, 10 + below(100));
    } else if (pick < 40) { // drag, often out of the window and back
        const Qt::MouseButton button = anyButton();
        queueMouse(InputKind::MousePress, pointInside(), button, 5 + below(700));
        const int moves = 1 + below(30);
        for (int i = 0; i < moves; ++i)
            queueMouse(InputKind::MouseMove, pointAnywhere(), Qt::NoButton, 5 + below(40));
        // Half of the drags end where the last move left the pointer, which may be outside the
        // window. pointer_ is current here because queueMouse() sets it while queuing.
        const QPoint end = chance(50) ? pointInside() : pointer_;
        queueMouse(InputKind::MouseRelease, end, button, 5 + below(200));
    } else if (pick < 54) { // press and hold; what follows decides when it ends
        queueMouse(InputKind::MousePress, pointInside(), anyButton(), 5 + below(700));
    } else if (pick < 68) {
        // A key already held also sends the last five percent here, so heldKey_ is never
        // overwritten before its release has been queued.
        queueMouse(InputKind::MouseMove, pointInside(), Qt::NoButton, 5 + below(500));
    } else if (pick < 95 || heldKey_) {
        const Key& key = keys[static_cast<std::size_t>(below(int(keys.size())))];
        queueKey(InputKind::KeyPress, key.key, key.modifiers, 20 + below(600));
        queueKey(InputKind::KeyRelease, key.key, key.modifiers, 20 + below(150));
    } else { // a key held down while the mouse goes on
        const Key& key = keys[static_cast<std::size_t>(below(int(keys.size())))];
        queueKey(InputKind::KeyPress, key.key, key.modifiers, 20 + below(600));
        heldKey_ = planned_.back();
    }
}

void InputScript::planWhileHeld() {
    const int pick = below(100);
    if (pick < 40) {
        queueMouse(InputKind::MouseMove, pointAnywhere(), Qt::NoButton, 5 + below(60));
    } else if (pick < 65) {
        // Never empty here: plan() comes this way only with a button held, and held buttons come
        // from the table. below() relies on that.
        std::vector<Qt::MouseButton> down;
        for (const Button& b : buttons)
            if (held_ & b.button)
                down.push_back(b.button);
        const Qt::MouseButton button = down[static_cast<std::size_t>(below(int(down.size())))];
        const QPoint at = chance(70) ? pointer_ : pointAnywhere();
        queueMouse(InputKind::MouseRelease, at, button, 5 + below(200));
    } else if (pick < 80) {
        const Qt::MouseButton button = anyButton();
        // A button that is down cannot go down again. Nothing is queued, and next() simply plans
        // once more.
        if (held_ & button)
            return;
        const QPoint at = chance(70) ? pointer_ : pointAnywhere();
        queueMouse(InputKind::MousePress, at, button, 5 + below(300));
    } else {
        const Key& key = keys[static_cast<std::size_t>(below(int(keys.size())))];
        queueKey(InputKind::KeyPress, key.key, key.modifiers, 20 + below(300));
        queueKey(InputKind::KeyRelease, key.key, key.modifiers, 20 + below(150));
    }
}

} // namespace monkey
