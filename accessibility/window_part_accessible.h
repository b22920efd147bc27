#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace accessibility {

// Something the main window shows to assistive technology that has no widget of its own: a
// child of the window's accessible, read-only.
class WindowPartAccessible : public QAccessibleInterface {
public:
    explicit WindowPartAccessible(QWidget* window);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    void setText(QAccessible::Text t, const QString& text) override;

protected:
    // The main window; null once it is gone.
    QWidget* mainWindow() const;

private:
    QPointer<QWidget> window_;
};

} // namespace accessibility
