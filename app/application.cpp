/*
 * Hands argc on by reference; QApplication needs it alive throughout.
 */
#include "app/application.h"

namespace app {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

} // namespace app
