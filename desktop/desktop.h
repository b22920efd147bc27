#pragma once

#include <QWidget>

// What the program asks of the desktop it runs on. Each operating system has its own
// implementation, chosen by the build (desktop/linux/ with desktop/x11/ for the X11 window
// system); the program never asks which desktop, window manager or compositor it runs under.
namespace desktop {

// The main window's frame: a fixed dialog with a caption, the close box and a system menu with
// Move and Close; no icon in the caption, no minimise or maximise box.
Qt::WindowFlags fixedDialogFrame();

// Before the application object is made: how to reach the desktop, how the window's fonts are
// found and drawn, and the box the program's errors are shown in.
void prepareSession();

// The main window, before it is first shown: centred on the primary screen by its outer size
// when it is first shown, kept out of the maximised and full-screen states its fixed size cannot
// fill, and the event loop ended when another client destroys the window.
void adoptMainWindow(QWidget* window);

// Ends the process once the event loop has returned. Nothing is left to save then: the trainer
// writes no file and owns no clipboard. Tearing Qt down instead can hang for good under Wayland:
// Qt's Wayland client may leave a read it prepared for its event thread unfinished when that
// thread stops, and its frame thread then waits for it forever. Output is flushed first, and in
// a build with AddressSanitizer the leak check runs here, as it would at a normal exit.
[[noreturn]] void endProgram(int exitCode);

} // namespace desktop
