#include "desktop/linux/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace desktop {

bool useOnlyFontFiles(const std::vector<std::string>& files) {
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool complete = !files.empty();
    for (const std::string& file : files)
        complete = complete &&
                   FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    // Hinted as the system's configuration asks on Debian: lightly, vertically only.
    if (FcFontSet* faces = FcConfigGetFonts(config, FcSetApplication); complete && faces)
        for (int face = 0; face < faces->nfont; ++face)
            FcPatternAddInteger(faces->fonts[face], FC_HINT_STYLE, FC_HINT_SLIGHT);
    complete = complete && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return complete;
}

bool useWindowFontsOnly() {
    return useOnlyFontFiles({captionFontFile});
}

} // namespace desktop
