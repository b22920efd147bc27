#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <vector>

namespace monkey {

enum class InputKind { MousePress, MouseRelease, MouseMove, KeyPress, KeyRelease };

// One event as the window system would deliver it to the window.
struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    QPoint at;                             // window pixels, may lie outside while a button is held
    Qt::MouseButton button = Qt::NoButton; // the button pressed or released
    Qt::MouseButtons held;                 // buttons held after the event
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    int timestamp = 0; // milliseconds; Qt forms double clicks from these

    bool isMouse() const { return kind <= InputKind::MouseMove; }
    QString describe() const;
};

// An area of the window worth aiming at, and how often to aim there relative to the others.
struct Target {
    QRect area;
    int weight = 1;
};

// An endless, replayable stream of user input for one window: clicks and double clicks,
// drags that leave the window and come back, presses with several buttons at once, and the
// keys that move the focus and work the controls. The same seed gives the same stream.
class InputScript {
public:
    // Presses aim at the targets part of the time, else anywhere in the window.
    InputScript(std::uint64_t seed, QSize window, std::vector<Target> targets);

    InputEvent next();

private:
    int below(int n);
    bool chance(int percent) { return below(100) < percent; }
    QPoint pointInside();
    QPoint pointAnywhere();
    Qt::MouseButton anyButton();
    void queueMouse(InputKind kind, QPoint at, Qt::MouseButton button, int afterMs);
    void queueKey(InputKind kind, int key, Qt::KeyboardModifiers modifiers, int afterMs);
    void plan();
    void planWhileHeld();

    std::mt19937_64 random_;
    QSize window_;
    std::vector<Target> targets_;
    int targetWeights_ = 0;
    std::deque<InputEvent> planned_;
    Qt::MouseButtons held_;
    QPoint pointer_;
    std::optional<InputEvent> heldKey_; // the press of a key still held down
    int clock_ = 1000;
};

} // namespace monkey
