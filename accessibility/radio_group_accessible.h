#pragma once

#include "accessibility/window_part_accessible.h"

#include <QAccessibleWidget>
#include <QList>
#include <QRadioButton>

namespace accessibility {

// The radio buttons placed directly on the window, in layout order: one exclusive group.
QList<QRadioButton*> radioPair(const QWidget* window);

// The radio pair as one group on the bus, between the window and its two radio buttons. It has
// no widget of its own: the pair lies on the window beside the other controls.
class RadioGroupAccessible : public WindowPartAccessible {
public:
    explicit RadioGroupAccessible(QWidget* window);

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};

// A radio button of the pair: as Qt presents one, but a member of the group, and named by the
// label beside it without being labelled by it (a screen reader takes a radio button's label for
// its group's and would say the text twice).
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* button);

    QAccessibleInterface* parent() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QRadioButton* button() const;
};

} // namespace accessibility
