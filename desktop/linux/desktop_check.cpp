/*
 * While Qt starts its platform, a message handler of the program's own queues what Qt says instead
 * of printing it. Messages that mean the start has failed lead to a refusal, and a fatal one is
 * first sorted by probing the X server and the Wayland socket directly. The queue and the previous
 * handler are shared by the whole process, so one check lives at a time; its end puts the handler
 * back and replays the queue in order.
 */
#include "desktop/linux/desktop_check.h"

#include "desktop/linux/session_setup.h"
#include "desktop/start_refusal.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace desktop {

namespace {

// The category is copied because a QMessageLogContext only points at its strings.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

bool xServerAnswers() {
    // xcb_connect returns an object even when it fails, so the outcome is read from its error
    // state and it is disconnected either way.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool waylandCompositorAnswers() {
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    // An absolute name is the socket's path itself; otherwise an empty name under /run/user/1000
    // gives /run/user/1000/wayland-0.
    const QByteArray socketPath =
        name.startsWith('/')
            ? name
            : qgetenv("XDG_RUNTIME_DIR") + '/' + (name.isEmpty() ? QByteArray("wayland-0") : name);
    sockaddr_un address{};
    // A path that exactly fills sun_path is refused too: the zeroed last byte has to stay as its
    // terminator.
    if (std::size_t(socketPath.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    socketPath.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool answers = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address),
                                                  sizeof address) == 0;
    if (socket >= 0)
        close(socket);
    return answers;
}

std::string chosenPlatform() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    return chosen.isEmpty() ? std::string("xcb") : chosen.toStdString();
}

} // namespace

DesktopCheck::DesktopCheck() {
    previousHandler = qInstallMessageHandler(&DesktopCheck::handle);
}

DesktopCheck::~DesktopCheck() {
    // Restored before the replay: qt_message_output would otherwise come back to handle, which
    // appends to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

void DesktopCheck::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (isThreadRefusal(text))
        endRefused(Refusal::Thread);
    // Qt aborts once the handler returns from a fatal message, so the refusal has to happen in
    // here.
    if (type == QtFatalMsg) {
        if (xServerAnswers() || waylandCompositorAnswers())
            endRefused(Refusal::Platform, chosenPlatform());
        endRefused(Refusal::Desktop);
    }
    // The opening quote and the slash limit this to messages quoting a path below that folder.
    if (!text.contains(QLatin1String("'") + QLatin1String(folderWithoutRoom) + '/'))
        heldMessages.push_back({type, QByteArray(context.category), text});
}

void requireDrawableScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        endRefused(Refusal::Screen, QGuiApplication::platformName().toStdString());
    // Tried where a screen has the few bits that Qt's platforms were seen to lack a pixel format
    // for: the trial gives a Wayland compositor a buffer of its own to see.
    if (screen->depth() <= 8 && !windowsCanBeDrawn())
        endRefused(Refusal::Drawing, std::to_string(screen->depth()));
}

} // namespace desktop
