/*
 * Rewrites the child list Qt builds for the window: the radio buttons give way to one group, and
 * the announcement is added at the end. Count, lookup and index all go through children(), so they
 * agree with one another.
 */
#include "accessibility/window_accessible.h"

#include "accessibility/announcement_accessible.h"
#include "accessibility/radio_group_accessible.h"

namespace accessibility {

// Registering hands both parts to Qt's accessibility cache, so the ids are kept here instead of
// pointers.
WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window),
      radioGroup_(QAccessible::registerAccessibleInterface(new RadioGroupAccessible(window))),
      announcement_(QAccessible::registerAccessibleInterface(new AnnouncementAccessible(window))) {}

WindowAccessible::~WindowAccessible() {
    // Neither part has a QObject whose destruction would remove it from the cache, so they are
    // deleted by id.
    QAccessible::deleteAccessibleInterface(radioGroup_);
    QAccessible::deleteAccessibleInterface(announcement_);
}

QAccessibleInterface* WindowAccessible::radioGroup() const {
    return QAccessible::accessibleInterface(radioGroup_);
}

AnnouncementAccessible* WindowAccessible::announcement() const {
    return static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(announcement_));
}

QList<QAccessibleInterface*> WindowAccessible::children() const {
    QList<QAccessibleInterface*> children;
    bool groupPlaced = false;
    // The calls name the base class because the overrides call children() and would recurse
    // without end.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface* child = QAccessibleWidget::child(i);
        if (!child || !qobject_cast<QRadioButton*>(child->object()) ||
            child->object()->parent() != widget()) {
            children.append(child);
        } else if (!groupPlaced) {
            // The group takes the first button's place: label, radio, radio, image becomes label,
            // group, image, announcement.
            children.append(radioGroup());
            groupPlaced = true;
        }
    }
    children.append(announcement());
    return children;
}

int WindowAccessible::childCount() const {
    return int(children().size());
}

QAccessibleInterface* WindowAccessible::child(int index) const {
    const QList<QAccessibleInterface*> all = children();
    return index >= 0 && index < all.size() ? all[index] : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return int(children().indexOf(child));
}

} // namespace accessibility
