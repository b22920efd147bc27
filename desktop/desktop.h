#pragma once

#include <QWidget>

#include <functional>

// What the program asks of the desktop it runs on. Each operating system implements this once,
// in its own folder: desktop/linux/desktop.cpp (X11, and Wayland where a session offers no X
// display) and desktop/windows/desktop.cpp. The program never asks which desktop, window manager
// or compositor it runs under.
namespace desktop {

// The main window's frame: a fixed dialog with a caption, the close box and a system menu with
// Move and Close; no icon in the caption, no minimise or maximise box.
Qt::WindowFlags fixedDialogFrame();

// Before the application object is made: how to reach the desktop, how the window's fonts are
// found and drawn, and the box the program's errors are shown in.
void prepareSession();

// Runs `connect`, which makes the application object and with it the connection to the desktop.
// Where no desktop can be reached, or the system refuses what Qt needs to show the window (its
// platform, a screen, a pixel format to draw in, a thread, memory), the program says so in one
// line and ends with exit code 1 instead of Qt's abort, a core dump or a black window.
void connectToDesktop(const std::function<void()>& connect);

// The main window, before it is first shown: centred on the primary screen by its outer size
// when it is first shown, kept out of the maximised and full-screen states its fixed size cannot
// fill, and the event loop ended when another client destroys the window.
void adoptMainWindow(QWidget* window);

} // namespace desktop
