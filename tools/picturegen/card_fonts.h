#pragma once

#include "tools/picturegen/font_face.h"

namespace picturegen {

// The faces every picture is set in, all from Debian's font packages.
struct CardFonts {
    FontFace devanagariBold{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf"};
    FontFace devanagari{"/usr/share/fonts/truetype/noto/NotoSansDevanagari-Regular.ttf"};
    FontFace serifBold{"/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf"};
    FontFace sans{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"};
    FontFace sansBold{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"};
    FontFace sansItalic{"/usr/share/fonts/truetype/noto/NotoSans-Italic.ttf"};
    FontFace sansCondensed{"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"};
};

} // namespace picturegen
