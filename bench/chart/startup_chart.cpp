// Draws the start-up comparison from the runner's CSV: per program, a bar of the median
// moments after spawn split by phase, and a dot for the first paint of every run.
//
//   startup-chart RUNS.csv OUT.png "caption line"
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int phaseCount = 5;
const std::array<QString, phaseCount> phaseNames{
    QStringLiteral("process start → main()"), QStringLiteral("application object"),
    QStringLiteral("window built"), QStringLiteral("show()"),
    QStringLiteral("event loop → first complete paint")};
const std::array<QColor, phaseCount> phaseColours{
    QColor(0x9e, 0x9e, 0x9e), QColor(0x42, 0x85, 0xf4), QColor(0x80, 0x00, 0x80),
    QColor(0xfb, 0xbc, 0x04), QColor(0x34, 0xa8, 0x53)};

struct Program {
    QString label;
    std::vector<std::array<double, phaseCount>> runs;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<Program> readRuns(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.readLine();
    std::vector<Program> programs;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u',');
        if (fields.size() < 2 + phaseCount)
            continue;
        auto program = std::find_if(programs.begin(), programs.end(),
                                    [&](const Program& p) { return p.label == fields[0]; });
        if (program == programs.end())
            program = programs.insert(programs.end(), Program{fields[0], {}});
        std::array<double, phaseCount> moments{};
        for (int i = 0; i < phaseCount; ++i)
            moments[i] = fields[2 + i].toDouble();
        program->runs.push_back(moments);
    }
    return programs;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        QTextStream(stderr) << "usage: startup-chart RUNS.csv OUT.png CAPTION\n";
        return 2;
    }
    const std::vector<Program> programs = readRuns(QString::fromLocal8Bit(argv[1]));
    if (programs.empty()) {
        QTextStream(stderr) << "no runs in " << argv[1] << "\n";
        return 1;
    }

    double slowest = 0;
    for (const Program& program : programs)
        for (const auto& run : program.runs)
            slowest = std::max(slowest, run.back());
    const double step = slowest > 400 ? 100 : slowest > 150 ? 50 : slowest > 60 ? 20 : 10;
    const double axisEnd = std::ceil(slowest * 1.05 / step) * step;

    const int width = 960, left = 170, right = 30, top = 64, rowHeight = 70;
    const int plotWidth = width - left - right;
    const int height = top + rowHeight * int(programs.size()) + 130;
    const auto xOf = [&](double ms) { return left + ms / axisEnd * plotWidth; };

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);

    QFont titleFont = font;
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.drawText(QRectF(left, 8, plotWidth, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Start-up: spawn to first complete paint (ms)"));
    painter.setFont(font);
    painter.drawText(QRectF(left, 32, plotWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLocal8Bit(argv[3]));

    const int plotBottom = top + rowHeight * int(programs.size());
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (double ms = 0; ms <= axisEnd + 1e-9; ms += step)
        painter.drawLine(QPointF(xOf(ms), top), QPointF(xOf(ms), plotBottom));
    painter.setPen(Qt::black);
    for (double ms = 0; ms <= axisEnd + 1e-9; ms += step)
        painter.drawText(QRectF(xOf(ms) - 30, plotBottom + 4, 60, 18), Qt::AlignCenter,
                         QString::number(ms));

    for (std::size_t row = 0; row < programs.size(); ++row) {
        const Program& program = programs[row];
        const double y = top + rowHeight * double(row);
        std::array<double, phaseCount> medians{};
        for (int i = 0; i < phaseCount; ++i) {
            std::vector<double> values;
            for (const auto& run : program.runs)
                values.push_back(run[i]);
            medians[i] = median(values);
        }
        double from = 0;
        for (int i = 0; i < phaseCount; ++i) {
            const double to = std::max(from, medians[i]);
            painter.fillRect(QRectF(xOf(from), y + 10, xOf(to) - xOf(from), 26), phaseColours[i]);
            from = to;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(8, y + 10, left - 16, 26), Qt::AlignRight | Qt::AlignVCenter,
                         program.label);
        painter.drawText(QRectF(xOf(from) + 6, y + 10, 120, 26), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 ms").arg(medians.back(), 0, 'f', 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        for (std::size_t run = 0; run < program.runs.size(); ++run) {
            const double jitter = double(run % 5) * 3;
            painter.drawEllipse(QPointF(xOf(program.runs[run].back()), y + 46 + jitter), 2.5, 2.5);
        }
    }

    const int legendTop = plotBottom + 34;
    for (int i = 0; i < phaseCount; ++i) {
        const double x = left + (i % 3) * 250.0;
        const double y = legendTop + (i / 3) * 22.0;
        painter.fillRect(QRectF(x, y + 3, 14, 14), phaseColours[i]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + 20, y, 228, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         phaseNames[i]);
    }
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(left + 7, legendTop + 54), 2.5, 2.5);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left + 20, legendTop + 44, 500, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("first paint of one run; bars: medians"));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
