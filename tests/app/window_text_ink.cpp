// Starts the trainer as a learner does and, once its window is shown, prints the ink of every
// label's text (the labels are the window's texts, its tick boxes' and radio buttons' included)
// and ends: one block per label, "<name> <width>x<height>" and a row of "#" (text colour) and "."
// (anything else) per pixel row, at the window's own size. Where the window is drawn at a whole
// device pixel ratio above 1, each pixel of the text must be a square of that many device pixels:
// a label drawn otherwise is printed as "<name> not doubled pixel for pixel". The Linux and the
// Windows build, each under its own desktop, must print the same.
#include "app/trainer_start.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The text colour's pixels of one label, one character per pixel at ratio 1; empty when a pixel
// of the window's own size is not one square of ratio × ratio device pixels.
QStringList ink(QLabel& label, int ratio) {
    const QImage drawn = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb text = label.palette().color(label.foregroundRole()).rgb();
    QStringList rows;
    for (int y = 0; y < label.height(); ++y) {
        QString row;
        for (int x = 0; x < label.width(); ++x) {
            const bool inked = drawn.pixel(x * ratio, y * ratio) == text;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    if ((drawn.pixel(x * ratio + dx, y * ratio + dy) == text) != inked)
                        return {};
            row += inked ? u'#' : u'.';
        }
        rows << row;
    }
    return rows;
}

void printInk() {
    QTextStream out(stdout);
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto window = std::find_if(windows.begin(), windows.end(),
                                     [](const QWidget* w) { return w->isVisible(); });
    if (window == windows.end()) {
        out << "no window shown\n";
        return;
    }
    const qreal ratio = (*window)->devicePixelRatioF();
    out << "ratio " << ratio << '\n';
    QList<QLabel*> labels = (*window)->findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->objectName() < b->objectName(); });
    for (QLabel* label : labels) {
        if (label->text().isEmpty())
            continue;
        const QStringList rows = ink(*label, int(std::lround(ratio)));
        if (rows.isEmpty() || ratio != std::round(ratio)) {
            out << label->objectName() << " not doubled pixel for pixel\n";
            continue;
        }
        out << label->objectName() << ' ' << label->width() << 'x' << label->height() << '\n'
            << rows.join(u'\n') << '\n';
    }
}

} // namespace

int main(int, char** argv) {
    app::runTrainer(argv[0], app::makeTApplication, {.shown = [] {
                        QTimer::singleShot(0, [] {
                            printInk();
                            QCoreApplication::exit(0);
                        });
                    }});
}
