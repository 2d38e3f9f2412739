/*
 * Sets up the lobby and reacts to the app's lifecycle. The constructor wakes the outside services
 * and subscribes to the platform's events, and begin() then runs the start routine, which checks
 * the stored session before it prefills the login form. Pause and focus changes meet in onFocus(),
 * which keeps the time of leaving and loads the boot scene after a long absence.
 */
#include "lobby/TitleScreen.h"

#include "lobby/outside/BranchIO_EventsController.h"
#include "lobby/outside/FaceBookManager.h"
#include "lobby/outside/PushManager.h"
#include "shell/util/ExtensionMethods_Ludo.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace marvolt {
namespace {

constexpr Seconds longestAbsence = 60;

/// Each starts when it is first asked for, and then runs for as long as the app does.
void wakeOutsideServices(App& app) {
    app.service<AppsFlyerEventController>();
    app.service<FacebookEventController>();
    app.service<PushManager>();
    app.service<BranchIO_EventsController>();
}

} // namespace

// The concerns are members built before this body runs, and each gets a reference to the
// unfinished lobby. Their constructors may therefore use only members declared above them, such as
// `app`, `api` and `avatars`.
TitleScreen::TitleScreen(App& app)
    : Behaviour(app.clock),
      app(app),
      ISDeveloperMode(app.settings.developerMode),
      avatars(app.service<AvtarSelectionScreen>()) {
    TitleUI.setY(600);
    wakeOutsideServices(app);

    Lifecycle& lifecycle = app.platform.lifecycle;
    lifecycle.runInBackground = true;
    listen(lifecycle.paused, [this](bool paused) { onPause(paused); });
    listen(lifecycle.focusChanged, [this](bool focused) { onFocus(focused); });
    listen(lifecycle.backKey, [this] { ExitUI.show(); });
    listen(lifecycle.keyReleased, [this](Qt::Key key) {
        if (key == Qt::Key_M) GoInBackground();
        if (key == Qt::Key_N) ComeInForground();
    });
}

void TitleScreen::begin() {
    start(Start());
}

Routine TitleScreen::Start() {
    app.socket.connect();
    app.handOver.AlreadyJoined = false;
    app.handOver.ISRandomJoin = false;
    co_await nextFrame();

    app.sound.TimerSoundoff();
    publicTables.AddValuesInDropDown();
    settings.CheckSettings();
    if (avatars.selectedAvatarData) avatars.selectedAvatar.raise(*avatars.selectedAvatarData);

    // Everything below waits until the session check has finished.
    co_await session.checkStoredSession();

    app.service<FaceBookManager>().Init();
    app.platform.device.keepScreenAwake();
    login.offerStoredNumber();
    configuration.CheckGameVersion();
    socket.Check_ServerTime();
}

void TitleScreen::onPause(bool paused) {
    if (!paused) {
        socket.Check_ServerTime();
        email.CheckEmailOtpStatus();
        configuration.CheckGameVersion();
    }
    // A pause counts as lost focus and a resume as its return, so both signals share one stored
    // time.
    onFocus(!paused);
}

// Losing focus stores the time, and gaining it takes the stored time out. With focus lost at 100
// and a pause at 101, the later time stands, so a return at 165 counts as 64 seconds and reloads.
// If the return is reported twice, the second call finds no time and does nothing.
void TitleScreen::onFocus(bool focused) {
    const Seconds now = clock().realNow();
    const auto left = std::exchange(ExitTime, focused ? std::nullopt : std::optional(now));
    // An absence that rounds to exactly 60 still keeps the lobby.
    if (!focused || !left || Agenda::rounded(now - *left) <= longestAbsence) return;
    app.hud.ShowHud("Loading...");
    app.scenes.load(SceneNumber::boot);
}

void TitleScreen::Action_Exit_Yes() {
    app.sound.PlayTapSound();
    app.platform.lifecycle.quit();
}

void TitleScreen::Actoin_Exit_No() {
    app.sound.PlayTapSound();
    ExitUI.hide();
}

void TitleScreen::Action_ComingSoon_Open() {
    app.sound.PlayTapSound();
    ComingSoonUI.show();
}

void TitleScreen::Action_ComingSoon_Close() {
    app.sound.PlayTapSound();
    ComingSoonUI.hide();
}

void TitleScreen::AAAA_LoadSnakeAndLader() {
    // During maintenance the tap is ignored, without even a sound.
    if (configuration.IsUndermaintenance) return;
    app.sound.PlayTapSound();
    app.hud.ShowHud("Loading...");
    app.scenes.load(SceneName::snakesLobby);
}

// Grabs the application's first window. Without a window, or if the first is no QQuickWindow, the
// result is a null image.
QImage TitleScreen::CaptureSS() {
    auto* const window = qobject_cast<QQuickWindow*>(QGuiApplication::allWindows().value(0));
    return window ? window->grabWindow().convertToFormat(QImage::Format_RGBA8888) : QImage();
}

QString TitleScreen::JsonToString(const QString& target, const QString& pattern) {
    return ExtensionMethods_Ludo::JsonToString(target, pattern);
}

} // namespace marvolt
