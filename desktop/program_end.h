#pragma once

namespace desktop {

// Ends the process once the event loop has returned. Nothing is left to save then: the trainer
// writes no file and owns no clipboard. Tearing Qt down instead can hang for good under Wayland:
// Qt's Wayland client may leave a read it prepared for its event thread unfinished when that
// thread stops, and its frame thread then waits for it forever. Output is flushed first, and in
// a build with AddressSanitizer the leak check runs here, as it would at a normal exit.
[[noreturn]] void endProgram(int exitCode);

} // namespace desktop
