#pragma once

#include "app/application.h"

#include <functional>
#include <memory>

namespace app {

// The moments of a start that the start-up benchmark reads its clock at.
struct StartSteps {
    std::function<void()> applicationReady = [] {};
    std::function<void()> windowBuilt = [] {};
    std::function<void()> shown = [] {};
};

using ApplicationFactory = std::function<std::unique_ptr<TApplication>(int& argc, char** argv)>;

// The program's own application object.
inline std::unique_ptr<TApplication> makeTApplication(int& argc, char** argv) {
    return std::make_unique<TApplication>(argc, argv);
}

// The trainer's whole run: clears the pen, seeds the generator, prepares the session, makes the
// application object (by `makeApplication`), builds the window, shows it, runs the event loop and
// ends the process with exit code 0. The trainer takes no command line: Qt sees only the
// program's own name.
[[noreturn]] void runTrainer(char* programName,
                             const ApplicationFactory& makeApplication = makeTApplication,
                             const StartSteps& steps = {});

} // namespace app
