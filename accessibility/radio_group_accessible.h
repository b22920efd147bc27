#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QRadioButton>

namespace accessibility {

// The radio buttons placed directly on the window, in layout order: one exclusive group.
QList<QRadioButton*> radioPair(const QWidget* window);

// The radio pair as one group on the bus, between the window and its two radio buttons. It has
// no widget of its own: the pair lies on the window beside the other controls.
class RadioGroupAccessible : public QAccessibleInterface {
public:
    explicit RadioGroupAccessible(QWidget* window);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QPointer<QWidget> window_;
};

// A radio button of the pair: as Qt presents one, but a member of the group.
class RadioAccessible : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton* button);

    QAccessibleInterface* parent() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QRadioButton* button() const;
};

} // namespace accessibility
