#include "accessibility/announcement_accessible.h"

namespace accessibility {

AnnouncementAccessible::AnnouncementAccessible(QWidget* window) : WindowPartAccessible(window) {}

void AnnouncementAccessible::say(const QString& words) {
    words_ = words;
    // Orca speaks a notification as it becomes showing, by its name; Qt's UI Automation provider
    // raises a change of a string value as a notification.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    QAccessibleValueChangeEvent said(this, words_);
    QAccessible::updateAccessibility(&said);
}

QAccessibleInterface* AnnouncementAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* AnnouncementAccessible::child(int) const {
    return nullptr;
}

int AnnouncementAccessible::childCount() const {
    return 0;
}

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? words_ : QString();
}

// Nothing on screen: the words are about the prompt view, which has its own place.
QRect AnnouncementAccessible::rect() const {
    return QRect();
}

QAccessible::Role AnnouncementAccessible::role() const {
    return QAccessible::Notification;
}

QAccessible::State AnnouncementAccessible::state() const {
    QAccessible::State state;
    state.invisible = words_.isEmpty() || !mainWindow() || !mainWindow()->isVisible();
    return state;
}

} // namespace accessibility
