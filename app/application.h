#pragma once

#include <QApplication>

namespace app {

// The application object.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
};

} // namespace app
