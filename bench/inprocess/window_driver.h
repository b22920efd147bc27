#pragma once

#include "app/tform1.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>

#include <map>
#include <memory>

namespace bench {

// Counts the paint events one widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count_ = 0;
};

// Handles pending events until the counter has gone past `before`; false if it never does.
bool processEventsUntilPainted(const PaintCounter& counter, int before);

// A shown trainer window (offscreen). Mouse events go to the native window, as the platform
// sends them, so Qt's own hit-testing and implicit grab apply.
class WindowDriver {
public:
    WindowDriver();

    TForm1& form() { return *form_; }
    // Window coordinates of a widget's centre.
    QPoint centreOf(const QWidget* widget) const;
    void press(QPoint at);
    void moveHeld(QPoint to);
    void release(QPoint at);
    // A whole click, with every event it causes handled.
    void click(const QWidget* widget);

private:
    std::unique_ptr<TForm1> form_;
};

// Keeps every card never decoded: gives a card holder a fresh picture read from the card's
// file, as at start-up, once its picture has been decoded.
class FreshCards {
public:
    explicit FreshCards(TForm1& form);
    // Renews the holder of the card the prompt view shows.
    void renewShownCard();

private:
    TForm1& form_;
    std::map<widgets::TImage*, QByteArray> files_;
};

} // namespace bench
