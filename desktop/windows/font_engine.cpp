/*
 * Appends the engine to a Windows platform string: unset gives "windows:fontengine=freetype".
 */
#include "desktop/windows/font_engine.h"

namespace desktop {

std::optional<std::string> platformWithFreeTypeFonts(const std::optional<std::string>& asked) {
    static const std::string platform = "windows";
    static const std::string engine = "fontengine=freetype";
    if (!asked || asked->empty() || *asked == platform)
        return platform + ':' + engine;
    // The prefix must stand at position 0, so "offscreen" is left as asked.
    if (asked->rfind(platform + ':', 0) != 0 || asked->find("fontengine=") != std::string::npos)
        return std::nullopt;
    return *asked + ',' + engine;
}

} // namespace desktop
