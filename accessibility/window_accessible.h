#pragma once

#include <QAccessibleWidget>

namespace accessibility {

// The window as a window named by its title, whose radio pair stands in one group.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QAccessibleInterface* radioGroup() const;

private:
    QList<QAccessibleInterface*> children() const;

    QAccessible::Id radioGroup_;
};

} // namespace accessibility
