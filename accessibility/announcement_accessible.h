#pragma once

#include "accessibility/window_part_accessible.h"

namespace accessibility {

// What the window last said to the learner, as a notification on the bus beside the controls.
// It has no widget of its own and nothing on screen: a screen reader reads its words when it
// becomes showing (Orca over AT-SPI), or from the string value change that comes with them
// (Qt's UI Automation provider raises it as a notification for Narrator and NVDA).
class AnnouncementAccessible : public WindowPartAccessible {
public:
    explicit AnnouncementAccessible(QWidget* window);

    void say(const QString& words);

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QString words_;
};

} // namespace accessibility
