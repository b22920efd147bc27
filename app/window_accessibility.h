#pragma once

namespace app {

// Lets assistive technology see the window as a window named by its title, its radio pair as
// a group and every image control as an image; installed once however many windows are built.
void installAccessibility();

} // namespace app
