#pragma once

#include <QAccessibleWidget>

namespace accessibility {
class AnnouncementAccessible;
}

namespace accessibility {

// The window as a window named by its title, whose radio pair stands in one group, and which
// says what a press of its prompt button changed (its last child).
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* radioGroup() const;
    AnnouncementAccessible* announcement() const;

private:
    QList<QAccessibleInterface*> children() const;

    QAccessible::Id radioGroup_;
    QAccessible::Id announcement_;
};

} // namespace accessibility
