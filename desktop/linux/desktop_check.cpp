/*
 * Swaps in its own Qt message handler for as long as a DesktopCheck lives. A fatal message ends
 * the program with one line; the others are queued and replayed in order by the destructor. The
 * state is file-wide because Qt takes a plain function as its handler.
 */
#include "desktop/linux/desktop_check.h"

#include <cstdio>
#include <cstdlib>

namespace desktop {

const char* const noDesktopMessage =
    "varnolix: Keine grafische Oberfläche erreichbar – das Programm braucht einen Desktop "
    "(DISPLAY oder WAYLAND_DISPLAY).";

namespace {

struct HeldMessage {
    QtMsgType type;
    // An own copy, since the context's category is only a pointer that may not outlive the handler
    // call.
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

} // namespace

DesktopCheck::DesktopCheck() {
    previousHandler = qInstallMessageHandler(&DesktopCheck::handle);
}

DesktopCheck::~DesktopCheck() {
    // Must precede the replay: otherwise each message would come back to handle and be appended to
    // the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

void DesktopCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", noDesktopMessage);
        // Ends at once, without destructors or exit handlers, so the queued messages are dropped.
        // Returning instead would let Qt go on to abort.
        std::_Exit(1);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace desktop
