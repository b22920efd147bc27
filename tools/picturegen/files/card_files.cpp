/*
 * Formats a card's relative path; "cards/86.jpg" takes 12 characters plus the terminator.
 */
#include "tools/picturegen/files/card_files.h"

#include <cstdio>

namespace picturegen::files {

std::string cardFileName(int cardNumber) {
    char name[16];
    std::snprintf(name, sizeof name, "cards/%02d.jpg", cardNumber);
    return name;
}

} // namespace picturegen::files
