/*
 * Shows errors through a replaceable function pointer that starts out as Qt's message box.
 */
#include "widgets/stop_box.h"

#include <QMessageBox>

namespace widgets {

namespace {

void showQtStopBox(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    // Keeps text that looks like markup from being rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// Called without a check, so it must never be null.
StopBox chosenBox = &showQtStopBox;

} // namespace

void useStopBox(StopBox box) {
    chosenBox = box;
}

void showStopBox(const QString& title, const QString& text) {
    chosenBox(title, text);
}

} // namespace widgets
