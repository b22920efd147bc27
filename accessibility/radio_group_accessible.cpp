/*
 * Presents the window's radio buttons to assistive technology as a group with members. The group
 * keeps no list: it looks the buttons up on the window at each query, so its count, indexes and
 * area follow the widgets. The members find their way back to the group through the window's
 * accessible, which owns it.
 */
#include "accessibility/radio_group_accessible.h"

#include "accessibility/window_accessible.h"

#include <QLabel>

namespace accessibility {

namespace {

// Read out when the focus enters the pair; no label on screen names it.
const QString groupName = QStringLiteral("Art der Vorgabe");

// Accessible rectangles are in screen coordinates, while a widget's own geometry is relative to
// its parent.
QRect onScreen(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

QList<QRadioButton*> radioPair(const QWidget* window) {
    return window->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

RadioGroupAccessible::RadioGroupAccessible(QWidget* window) : WindowPartAccessible(window) {}

QAccessibleInterface* RadioGroupAccessible::childAt(int x, int y) const {
    // Hit testing goes by the buttons alone, so a point on a neighbouring label lies inside rect()
    // yet yields no child.
    for (int i = 0; i < childCount(); ++i)
        if (QAccessibleInterface* member = child(i); member && member->rect().contains(x, y))
            return member;
    return nullptr;
}

QAccessibleInterface* RadioGroupAccessible::child(int index) const {
    const QList<QRadioButton*> pair =
        mainWindow() ? radioPair(mainWindow()) : QList<QRadioButton*>();
    // With two buttons, indexes 0 and 1 give a button's interface; -1 and 2 give null.
    return index >= 0 && index < pair.size() ? QAccessible::queryAccessibleInterface(pair[index])
                                             : nullptr;
}

int RadioGroupAccessible::childCount() const {
    return mainWindow() ? int(radioPair(mainWindow()).size()) : 0;
}

int RadioGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!mainWindow() || !child)
        return -1;
    // A child without an object, or with one that is no radio button, casts to null, which is not
    // in the list and so gives -1.
    return int(radioPair(mainWindow()).indexOf(qobject_cast<QRadioButton*>(child->object())));
}

QString RadioGroupAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? groupName : QString();
}

// The buttons and the labels beside them.
QRect RadioGroupAccessible::rect() const {
    // Starts as a null rectangle, which leaves the other operand unchanged when united with it.
    QRect area;
    const QWidget* window = mainWindow();
    if (!window)
        return area;
    const QList<QRadioButton*> pair = radioPair(window);
    for (const QRadioButton* button : pair)
        area |= onScreen(button);
    // A label counts as belonging to the pair when its buddy is one of the buttons; the window's
    // other labels stay out of the area.
    for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (pair.contains(label->buddy()))
            area |= onScreen(label);
    return area;
}

QAccessible::Role RadioGroupAccessible::role() const {
    return QAccessible::Grouping;
}

QAccessible::State RadioGroupAccessible::state() const {
    QAccessible::State state;
    state.invisible = !mainWindow() || !mainWindow()->isVisible();
    return state;
}

RadioAccessible::RadioAccessible(QRadioButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

QRadioButton* RadioAccessible::button() const {
    return static_cast<QRadioButton*>(widget());
}

QAccessibleInterface* RadioAccessible::parent() const {
    // The cast holds because accessibleFor makes this type only for a button whose parent is the
    // main window.
    auto* window = static_cast<WindowAccessible*>(
        QAccessible::queryAccessibleInterface(widget()->parentWidget()));
    return window->radioGroup();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
RadioAccessible::relations(QAccessible::Relation match) const {
    // Clears just the Label bit: a request for all relations still returns the others, and one for
    // Label alone asks for none.
    return QAccessibleWidget::relations(QAccessible::Relation(match & ~QAccessible::Label));
}

QAccessible::State RadioAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
}

QStringList RadioAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void RadioAccessible::doAction(const QString& actionName) {
    // click() goes the way of a user's press, signals included, and leaves an already checked
    // button of an exclusive group checked.
    if (actionName == toggleAction() && widget()->isEnabled())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

} // namespace accessibility
