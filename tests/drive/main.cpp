#include "app/DesktopApp.h"
#include "drive/Driver.h"

#include <QGuiApplication>

// Graphics drivers, font libraries and Qt's own screenshots keep memory until the process ends. The web
// view's engine frees some of its objects through a base of another size.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:new_delete_type_mismatch=0";
}

int main(int argc, char** argv) {
    using namespace marvolt;

    const Options options = Options::parse(argc, argv, R"(The real app, worked from standard input.
Each line is a command, and is answered by "ok [VALUE]" or "error REASON":
  tap NAME | type NAME TEXT | pick NAME TEXT | see TEXT | read NAME | where NAME | lines NAME
  voice | list | key back | away | return | sleep SECONDS | shot FILE
Without a display it draws off screen.)");

    if (!DesktopApp::hasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool offscreen = qgetenv("QT_QPA_PLATFORM") == "offscreen";
    if (offscreen) qputenv("QT_QUICK_BACKEND", "software");
    DesktopApp::prepareProcess();

    const QGuiApplication application(argc, argv);
    DesktopApp app(options);
    if (offscreen) app.window().resize(540, 960);
    const drive::Driver driver(app.window());
    return QGuiApplication::exec();
}
