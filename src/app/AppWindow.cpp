#include "app/AppWindow.h"

#include "shell/App.h"
#include "shell/ui/Blocker.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlEngine>
#include <QScreen>
#include <QThreadPool>

#include <malloc.h>

namespace marvolt {
namespace {

constexpr QSize designSize(540, 960);

QSize firstSize(const QScreen& screen) {
    constexpr int roomForFrame = 72;
    const int height = std::clamp(screen.availableSize().height() - roomForFrame, 320, designSize.height());
    return designSize.scaled(designSize.width(), height, Qt::KeepAspectRatio);
}

} // namespace

AppWindow::AppWindow(App& app) : app_(app) {
    setTitle("Marvolt");
    setIcon(QIcon(":/art/shell/die-cube.svg"));
    setColor(QColor(0x0C0630));
    setMinimumSize(designSize / 3);
    setResizeMode(SizeRootObjectToView);
    resize(firstSize(*screen()));

    engine()->addImportPath("qrc:/qml");
    setInitialProperties({{"app", QVariant::fromValue(&app)},
                          {"toast", QVariant::fromValue(&app.platform.toast)},
                          {"sheet", QVariant::fromValue(&app.platform.sheet)},
                          {"picker", QVariant::fromValue(&app.platform.standIns.imagePicker)}});
    setSource(QUrl("qrc:/qml/Marvolt/App/Main.qml"));

    // Another window having the keyboard is not "away": two players may sit at one screen.
    connect(this, &QWindow::visibilityChanged, this, [&app](Visibility visibility) {
        app.platform.lifecycle.setAway(visibility == Hidden || visibility == Minimized);
    });

    // Long enough for the new scene's view to be built and the old one's to be gone.
    settled_.setInterval(2000);
    settled_.setSingleShot(true);
    connect(&app.scenes, &Scenes::currentChanged, &settled_, qOverload<>(&QTimer::start));
    connect(&settled_, &QTimer::timeout, this, &AppWindow::letGoOfCaches);

    // Whatever opened or closed has been drawn by then; without a screen reader it costs nothing.
    coverCheck_.setInterval(150);
    coverCheck_.setSingleShot(true);
    connect(this, &QQuickWindow::frameSwapped, this, [this] {
        if (screenReader_ && !coverCheck_.isActive()) coverCheck_.start();
    });
    connect(&coverCheck_, &QTimer::timeout, this, [this] { hideCoveredFromScreenReaders(*contentItem()); });
    QAccessible::installActivationObserver(this);
}

AppWindow::~AppWindow() {
    QAccessible::removeActivationObserver(this);
}

void AppWindow::accessibilityActiveChanged(bool active) {
    screenReader_ = active;
    if (active) update();
}

bool AppWindow::event(QEvent* event) {
    if (event->type() != QEvent::Close) return QQuickView::event(event);
    app_.platform.lifecycle.quit();
    return true;
}

void AppWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return moveFocus(event->key() == Qt::Key_Tab);

    // A control that lies under a sheet keeps the keyboard, but gets no keys until it is uncovered.
    event->ignore();
    QQuickItem* const focused = activeFocusItem();
    const auto isInFocus = [focused](QQuickItem* item) {
        return item == focused || focused->isAncestorOf(item);
    };
    if (focused && std::ranges::any_of(unblockedItems(*contentItem()), isInFocus))
        QQuickView::keyPressEvent(event);
    if (!event->isAccepted()) unusedKeys_.insert(event->key());
}

void AppWindow::keyReleaseEvent(QKeyEvent* event) {
    QQuickView::keyReleaseEvent(event);
    if (event->isAutoRepeat() || !unusedKeys_.remove(event->key())) return;

    Lifecycle& lifecycle = app_.platform.lifecycle;
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back)
        lifecycle.backKey.raise();
    else
        lifecycle.keyReleased.raise(static_cast<Qt::Key>(event->key()));
}

void AppWindow::letGoOfCaches() {
    // What a scene that is gone left behind: the renderer's buffers and pipelines, and pictures that nothing
    // shows. The renderer builds again what the scene on screen needs in its next frame, and only then lets
    // go of the old, so one frame is drawn even on a screen that stands still. A hidden window lets go of all
    // its graphics, and builds them again when it is shown.
    // The script objects of the old view wait for the collector, which would otherwise come only when the new
    // scene has made enough garbage of its own; the old view's compiled types are made again when it is next
    // opened, from the code that was compiled with the app.
    engine()->collectGarbage();
    engine()->trimComponentCache();
    releaseResources();
    // Freed memory stays the process's until it is handed back, which takes a walk through the whole heap.
    // A hidden window draws nothing until it is shown again, and then one walk is enough.
    disconnect(trimming_);
    trimming_ = connect(
        this, &QQuickWindow::frameSwapped, this,
        [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); }, Qt::SingleShotConnection);
    update();
}

void AppWindow::moveFocus(bool forward) {
    QList<QQuickItem*> stops = unblockedItems(*contentItem());
    stops.removeIf([](QQuickItem* item) { return !item->activeFocusOnTab() || !item->isEnabled(); });
    if (stops.isEmpty()) return;
    if (!forward) std::ranges::reverse(stops);

    QQuickItem& next = *stops[(stops.indexOf(activeFocusItem()) + 1) % stops.size()];
    next.forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    bringIntoView(next);
}

} // namespace marvolt
