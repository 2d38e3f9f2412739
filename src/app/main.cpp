/*
 * Reads the options, prepares the process, then runs the app until its event loop ends.
 */
#include "app/DesktopApp.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    using namespace marvolt;

    const Options options = Options::parse(argc, argv, "Ludo, and Snakes and Ladders.");
    // Checked before the application object exists, since Qt aborts when it cannot open a display.
    if (!DesktopApp::hasDisplay()) {
        std::fputs("marvolt: There is no display to open a window on.\n", stderr);
        return 1;
    }
    DesktopApp::prepareProcess();
    const QGuiApplication application(argc, argv);
    const DesktopApp app(options);
    return QGuiApplication::exec();
}
