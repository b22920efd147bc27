// varnolix-picturegen <output-dir> [--contact-sheet <png>]
// Writes every built-in picture: cards/01.jpg ... cards/86.jpg, legend.jpg, cover.bmp and
// background.bmp, the same bytes on every run.

#include "tools/picturegen/card_fonts.h"
#include "tools/picturegen/card_painter.h"
#include "tools/picturegen/contact_sheet.h"
#include "tools/picturegen/coverage.h"
#include "tools/picturegen/files/bmp_encoder.h"
#include "tools/picturegen/files/jpeg_encoder.h"
#include "tools/picturegen/legend_painter.h"
#include "tools/picturegen/pedestal_lettering.h"
#include "tools/picturegen/scene/background.h"

#include "deck/card_texts.h"
#include "pictures/jpeg_decoder.h"
#include "tools/picturegen/files/card_files.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace picturegen;
namespace fs = std::filesystem;

// The blank cover has the same pixel size as card 1.
constexpr int coverWidth = 153;
constexpr int coverHeight = 190;

// A failed open also leaves the stream in a failed state, so the one check after the write covers
// both cases.
void writeFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Writes the files one after another with a single set of fonts. An exception stops the run and
// leaves the files written so far in place. The contact sheet comes last because it needs the
// cards and the legend.
int run(const fs::path& outputDir, const std::string& contactSheet) {
    CardFonts fonts;
    // Creates the output folder too, which the files written directly into it rely on. Folders
    // that already exist are no error.
    fs::create_directories(outputDir / "cards");
    std::vector<SheetEntry> sheet;
    for (int number = deck::firstCard; number <= deck::lastCard; ++number) {
        const RgbImage card = paintCard(fonts, deck::cardText(number), files::cardSize(number));
        const auto file =
            files::encodeJpeg(card, files::jpegQuality, files::cardDotsPerInch(number));
        writeFile(outputDir / files::cardFileName(number), file);
        // The sheet gets the picture decoded from the JPEG bytes rather than the painted one, so
        // it shows the losses of compression. Without a sheet the decoding is skipped.
        if (!contactSheet.empty())
            sheet.push_back({std::to_string(number), pictures::decodeJpeg(file)});
    }
    const auto legend = files::encodeJpeg(paintLegend(fonts, deck::legendLines), files::jpegQuality,
                                          files::screenDotsPerInch);
    writeFile(outputDir / "legend.jpg", legend);
    writeFile(outputDir / "cover.bmp",
              files::encodeBmp(filledImage(coverWidth, coverHeight, white)));
    // The lettering is painted first as a mask, which the renderer then places on the pedestal.
    writeFile(outputDir / "background.bmp",
              files::encodeBmp(scene::renderBackground(pedestalLettering(fonts))));
    if (!contactSheet.empty()) {
        sheet.push_back({"Legende", pictures::decodeJpeg(legend)});
        writeContactSheet(fonts, sheet, contactSheet);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string contactSheet;
    // The option is accepted only after the folder: "out --contact-sheet sheet.png" runs, while
    // "--contact-sheet sheet.png out" prints the usage and returns 2.
    if (args.size() == 3 && args[1] == "--contact-sheet")
        contactSheet = args[2];
    else if (args.size() != 1) {
        std::cerr << "usage: varnolix-picturegen <output-dir> [--contact-sheet <png>]\n";
        return 2;
    }
    try {
        // The fonts are loaded inside run, so a font that cannot be opened is reported here as
        // well and gives exit code 1.
        return run(args[0], contactSheet);
    } catch (const std::exception& e) {
        std::cerr << "varnolix-picturegen: " << e.what() << '\n';
        return 1;
    }
}
