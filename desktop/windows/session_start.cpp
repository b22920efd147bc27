#include "desktop/desktop.h"
#include "desktop/windows/font_engine.h"
#include "desktop/windows/stop_box.h"
#include "widgets/stop_box.h"

#include <QByteArray>

namespace desktop {

// Windows has one desktop: what is chosen before the application object is made is how Qt draws
// the fonts and the system's box for the program's errors.
void prepareSession() {
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (const auto platform = platformWithFreeTypeFonts(
            asked.isNull() ? std::nullopt : std::optional<std::string>(asked.toStdString())))
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    widgets::useStopBox(&showSystemStopBox);
}

} // namespace desktop
