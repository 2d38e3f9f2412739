#include "app/DesktopApp.h"

#include "app/SceneTable.h"

#include <QGuiApplication>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

namespace marvolt {

void DesktopApp::prepareProcess() {
    QCoreApplication::setApplicationName("marvolt");
    // The web view is loaded much later, but needs these two now. Its sandbox refuses to run as root.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Rendered drawings are large and short-lived. With a fixed threshold their memory goes back to the
    // system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Only icons and pieces gain from sharing a texture, and they fit a quarter of Qt's usual one.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) qputenv(side, "512");
}

bool DesktopApp::hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

DesktopApp::DesktopApp(const Options& options)
    : reachability_(isLoopback(QUrl(options.settings.apiUrl))),
      device_(options.dataDir),
      preferences_(QDir(options.dataDir).filePath("preferences.json")),
      platform_({timeline_, network_, reachability_, audio_, device_, preferences_}, options.dataDir),
      app_(platform_, options.settings, Random::freshSeed()),
      quitting_(platform_.lifecycle.quitRequested.subscribe([] { QCoreApplication::exit(); })) {
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Named after its profile, so that windows side by side can be told apart.
    window_.setTitle("Marvolt · " + QDir(options.dataDir).dirName());
    addScenes(app_);
    // The window comes first, with nothing but its ground; the boot scene follows once that is on screen, or
    // after a moment where the window is never drawn, as when it opens minimised.
    QObject::connect(
        &window_, &QQuickWindow::frameSwapped, &window_, [this] { boot(); }, Qt::SingleShotConnection);
    QTimer::singleShot(500, &window_, [this] { boot(); });
    window_.show();
}

void DesktopApp::boot() {
    if (std::exchange(booted_, true)) return;
    app_.scenes.load(SceneNumber::boot);
    // While the splash is up, rather than as the lobby opens.
    QTimer::singleShot(0, &window_, [] { DesktopNetwork::prepare(); });
}

DesktopApp::~DesktopApp() {
    // While the window is still there to let go of them, and before its hiding could reach them.
    app_.scenes.clear();
}

} // namespace marvolt
