#include "desktop/linux/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace desktop {

namespace {

// Hinted as the system's configuration asks on Debian: lightly, vertically only.
constexpr char slightHinting[] = R"(<fontconfig><match target="pattern">
<edit name="hintstyle" mode="append"><const>hintslight</const></edit></match></fontconfig>)";

} // namespace

bool useOnlyFontFiles(const std::vector<std::string>& files) {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool complete = FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(slightHinting), FcFalse);
    for (const std::string& file : files)
        complete = complete &&
                   FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    complete = complete && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return complete;
}

bool useWindowFontsOnly() {
    return useOnlyFontFiles({});
}

} // namespace desktop
