// varnolix-picturegen <output-dir> [--contact-sheet <png>]
// Writes every built-in picture: cards/01.jpg ... cards/86.jpg, legend.jpg, cover.bmp and
// background.bmp, the same bytes on every run.

#include "background_scene.h"
#include "bmp_file.h"
#include "canvas.h"
#include "card_fonts.h"
#include "card_painter.h"
#include "contact_sheet.h"
#include "jpeg_file.h"
#include "legend_painter.h"
#include "pedestal_lettering.h"

#include "deck/card_sizes.h"
#include "deck/card_texts.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace picturegen;
namespace fs = std::filesystem;

constexpr int coverWidth = 153;
constexpr int coverHeight = 190;
constexpr int lastPrintCard = 71; // cards after it carry screen density

// A failed open leaves the stream in a failed state and the write then does nothing, so the one
// test after the write also reports a path that could not be opened.
void writeFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// Pads to two digits, so 1 gives "01.jpg". The buffer just holds three digits as well: "100.jpg"
// and its terminator take all 8 bytes.
std::string cardFileName(int cardNumber) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.jpg", cardNumber);
    return name;
}

int run(const fs::path& outputDir, const std::string& contactSheet) {
    CardFonts fonts;
    // Creates outputDir along with the subfolder and accepts folders that already exist. The
    // pictures written straight into outputDir below rely on this too.
    fs::create_directories(outputDir / "cards");
    std::vector<SheetEntry> sheet;
    for (int number = deck::firstCard; number <= deck::lastCard; ++number) {
        const RgbImage card = paintCard(fonts, deck::cardText(number), deck::cardSize(number));
        const auto file = encodeJpeg(card, number <= lastPrintCard ? 200 : 72);
        writeFile(outputDir / "cards" / cardFileName(number), file);
        // Decodes the bytes just written instead of keeping the painted card, so the sheet shows
        // the pictures with their JPEG losses.
        if (!contactSheet.empty())
            sheet.push_back({std::to_string(number), decodeJpeg(file)});
    }
    const auto legend = encodeJpeg(paintLegend(fonts, deck::legendLines), 72);
    writeFile(outputDir / "legend.jpg", legend);
    writeFile(outputDir / "cover.bmp", encodeBmp(filledImage(coverWidth, coverHeight, white)));
    writeFile(outputDir / "background.bmp", encodeBmp(renderBackground(pedestalLettering(fonts))));
    if (!contactSheet.empty()) {
        sheet.push_back({"Legende", decodeJpeg(legend)});
        writeContactSheet(fonts, sheet, contactSheet);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string contactSheet;
    // Two forms are accepted: one argument, or three with the option in the middle. An empty sheet
    // path counts as no contact sheet.
    if (args.size() == 3 && args[1] == "--contact-sheet")
        contactSheet = args[2];
    else if (args.size() != 1) {
        std::cerr << "usage: varnolix-picturegen <output-dir> [--contact-sheet <png>]\n";
        return 2;
    }
    // Any standard exception ends the run with status 1, distinct from 2 for wrong usage. Files
    // written before it stay on disk.
    try {
        return run(args[0], contactSheet);
    } catch (const std::exception& e) {
        std::cerr << "varnolix-picturegen: " << e.what() << '\n';
        return 1;
    }
}
