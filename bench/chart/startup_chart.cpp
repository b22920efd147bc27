// Draws the start-up comparison from the runner's CSV: per program, a bar of the median
// moments after spawn split by phase, and a dot for the first paint of every run. Programs
// labelled "name (setting)" are drawn in one panel per setting, each with its own scale.
//
//   startup-chart RUNS.csv OUT.png CAPTION
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The CSV columns, names, colours and bar segments all follow this one order of phases.
constexpr int phaseCount = 5;
const std::array<QString, phaseCount> phaseNames{
    QStringLiteral("process start → main()"), QStringLiteral("application object"),
    QStringLiteral("window built"), QStringLiteral("show()"),
    QStringLiteral("event loop → first complete paint")};
const std::array<QColor, phaseCount> phaseColours{
    QColor(0x9e, 0x9e, 0x9e), QColor(0x42, 0x85, 0xf4), QColor(0x80, 0x00, 0x80),
    QColor(0xfb, 0xbc, 0x04), QColor(0x34, 0xa8, 0x53)};

using Moments = std::array<double, phaseCount>;

// entry() creates a Program or a Panel as T{key, {}}, so in both the key must stay the first
// member and the list the second.
struct Program {
    QString name;
    // The moments of a run all count from spawn: the last is the first paint, and the length of a
    // phase is the difference between two neighbours.
    std::vector<Moments> runs;
};

struct Panel {
    QString setting;
    std::vector<Program> programs;
};

// Sorts its own copy. An even count averages the middle two: 9, 3, 7, 5 gives 6. The list must not
// be empty, which holds here because a program is created only along with its first run.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Finds the item with this key or appends a new one, so panels and programs keep the order in
// which the file first names them. The reference lasts until the next insertion into the same
// vector.
template <class T, class Key> T& entry(std::vector<T>& items, const Key& key, auto keyOf) {
    auto found =
        std::find_if(items.begin(), items.end(), [&](const T& item) { return keyOf(item) == key; });
    if (found == items.end())
        found = items.insert(items.end(), T{key, {}});
    return *found;
}

std::vector<Panel> readRuns(const QString& path) {
    QFile file(path);
    // An unreadable file gives an empty list, which main() reports like a file without runs.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    // Skips the header line.
    in.readLine();
    std::vector<Panel> panels;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(u',');
        // A row needs seven fields: the program's name, one that is not read here, and five
        // moments. Shorter rows, such as blank lines, are passed over.
        if (fields.size() < 2 + phaseCount)
            continue;
        QString name = fields[0];
        QString setting;
        // In "Trainer (cold)" the bracket is found at 7 of 14 characters, so the setting is the 4
        // characters from 9, "cold", and the name is cut to "Trainer". Names without brackets
        // share one panel with no setting.
        if (const qsizetype open = name.indexOf(u" ("); open > 0 && name.endsWith(u')')) {
            setting = name.mid(open + 2, name.size() - open - 3);
            name.truncate(open);
        }
        Panel& panel = entry(panels, setting, [](const Panel& p) { return p.setting; });
        Program& program = entry(panel.programs, name, [](const Program& p) { return p.name; });
        Moments moments{};
        // A field that is not a number becomes 0.
        for (int i = 0; i < phaseCount; ++i)
            moments[i] = fields[2 + i].toDouble();
        program.runs.push_back(moments);
    }
    return panels;
}

constexpr int width = 960, left = 150, right = 90, rowHeight = 62;

// Draws one panel from y = top; returns the y below it.
int drawPanel(QPainter& painter, const Panel& panel, int top) {
    // The scale ends past the 95th percentile: a rare slow run would squeeze everything else.
    std::vector<double> firstPaints;
    for (const Program& program : panel.programs)
        for (const Moments& run : program.runs)
            firstPaints.push_back(run.back());
    std::sort(firstPaints.begin(), firstPaints.end());
    // The index is rounded down: with 11 runs 0.95 * 10 gives 9, the second slowest. A tenth is
    // added as a margin.
    const double slowest = firstPaints[std::size_t(0.95 * double(firstPaints.size() - 1))] * 1.1;
    // Wider scales get coarser steps. If slowest is 200, the step is 25, and 204 / 25 rounded up
    // to 9 puts the end of the axis at 225.
    const double step = slowest > 400 ? 100 : slowest > 150 ? 25 : slowest > 60 ? 10 : 5;
    const double axisEnd = std::ceil(slowest * 1.02 / step) * step;
    const int plotWidth = width - left - right;
    // Maps 0 ms to x = 150 and the end of the axis to x = 870.
    const auto xOf = [&](double ms) { return left + ms / axisEnd * plotWidth; };

    QFont heading = painter.font();
    heading.setBold(true);
    // Saved and restored so that the bold font stays with the heading.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(heading);
    painter.drawText(QRectF(left, top, plotWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     panel.setting);
    painter.restore();
    top += 24;

    const int plotBottom = top + rowHeight * int(panel.programs.size());
    painter.setPen(QColor(0xdd, 0xdd, 0xdd));
    // The small allowance keeps rounding in the repeated additions from losing the last line.
    for (double ms = 0; ms <= axisEnd + 1e-9; ms += step)
        painter.drawLine(QPointF(xOf(ms), top), QPointF(xOf(ms), plotBottom));
    painter.setPen(Qt::black);
    for (double ms = 0; ms <= axisEnd + 1e-9; ms += step)
        painter.drawText(QRectF(xOf(ms) - 30, plotBottom + 2, 60, 18), Qt::AlignCenter,
                         QString::number(ms));

    for (std::size_t row = 0; row < panel.programs.size(); ++row) {
        const Program& program = panel.programs[row];
        const double y = top + rowHeight * double(row);
        Moments medians{};
        // Each moment has its own median over the runs, so one bar may combine values of different
        // runs.
        for (int i = 0; i < phaseCount; ++i) {
            std::vector<double> values;
            for (const Moments& run : program.runs)
                values.push_back(run[i]);
            medians[i] = median(values);
        }
        double from = 0;
        for (int i = 0; i < phaseCount; ++i) {
            // A moment below the one before it, perhaps an unreadable field taken as 0, gets a
            // segment of no width instead of a negative one.
            const double to = std::max(from, medians[i]);
            painter.fillRect(QRectF(xOf(from), y + 6, xOf(to) - xOf(from), 24), phaseColours[i]);
            from = to;
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(4, y + 6, left - 12, 24), Qt::AlignRight | Qt::AlignVCenter,
                         program.name);
        painter.drawText(QRectF(xOf(from) + 6, y + 6, 120, 24), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 ms").arg(medians.back(), 0, 'f', 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 110));
        int beyond = 0;
        for (std::size_t run = 0; run < program.runs.size(); ++run) {
            // Spreads the dots over five heights, 0 to 12 pixels down, so that runs with like
            // times stay apart. It goes by the run's number, so the same data draws the same
            // picture.
            const double jitter = double(run % 5) * 3;
            const double ms = program.runs[run].back();
            // Runs past the end of the axis are counted, and their dots are drawn at the end.
            beyond += ms > axisEnd;
            painter.drawEllipse(QPointF(xOf(std::min(ms, axisEnd)), y + 38 + jitter), 2.5, 2.5);
        }
        if (beyond > 0) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(xOf(axisEnd) + 8, y + 38, right - 8, 16),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("+%1 later").arg(beyond));
            // Turns the outline off again after the text.
            painter.setPen(Qt::NoPen);
        }
    }
    // The 30 pixels hold the axis labels and a gap; main() reckons with the same figure for the
    // image's height.
    return plotBottom + 30;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which chooses its platform then. The chart is drawn
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Wrong usage ends with 2, missing runs or a failed save with 1.
    if (argc != 4) {
        QTextStream(stderr) << "usage: startup-chart RUNS.csv OUT.png CAPTION\n";
        return 2;
    }
    const std::vector<Panel> panels = readRuns(QString::fromLocal8Bit(argv[1]));
    if (panels.empty()) {
        QTextStream(stderr) << "no runs in " << argv[1] << "\n";
        return 1;
    }
    // 64 pixels for the titles above the panels and 90 for the legend below.
    int height = 64 + 90;
    // Must add up as drawPanel() does: heading, rows, axis. One panel of three programs takes 24 +
    // 186 + 30 = 240, making the image 394 high.
    for (const Panel& panel : panels)
        height += 24 + rowHeight * int(panel.programs.size()) + 30;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(13);
    QFont title = font;
    title.setPixelSize(16);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRectF(left, 8, width - left - right, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Start-up: spawn to first complete paint (ms)"));
    painter.setFont(font);
    painter.drawText(QRectF(left, 32, width - left - right, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLocal8Bit(argv[3]));

    int y = 64;
    for (const Panel& panel : panels)
        y = drawPanel(painter, panel, y);

    for (int i = 0; i < phaseCount; ++i) {
        // Three entries to a row, so the fifth stands in the second column of the second row.
        const double x = left + (i % 3) * 250.0;
        const double row = y + (i / 3) * 22.0;
        painter.fillRect(QRectF(x, row + 3, 14, 14), phaseColours[i]);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x + 20, row, 228, 20), Qt::AlignLeft | Qt::AlignVCenter,
                         phaseNames[i]);
    }
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.setPen(Qt::NoPen);
    // The sample dot has the size and colour of those in the panels and sits under the two rows of
    // phases.
    painter.drawEllipse(QPointF(left + 7, y + 54), 2.5, 2.5);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left + 20, y + 44, 500, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("first paint of one run; bars: medians of the moments"));
    painter.end();
    // Qt takes the image format from the file name's suffix.
    return image.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
