/*
 * Decides whether the server can still be heard, and raises the events that show and hide the
 * reconnect overlay. Two routines share pingCount: PingRoutine raises it with each ping and turns
 * it into a status, while CheckInternetRoutine pushes it far over the limit when the address
 * changes or the network is gone. An answered ping sets it back to zero. Going to the background
 * stops both routines; coming back restarts them and rejoins the table.
 */
#include "ludo_online/session/ConnectionKeeper.h"

#include "ludo_online/OnlineTable.h"
#include "shell/App.h"
#include "shell/boot/IPManager.h"

namespace marvolt {
namespace {

/// Keeps the connection counted as lost until the server is heard again.
constexpr int pingsAfterNetworkChange = 1000;

} // namespace

void ConnectionKeeper::wake() {
    App& app = table_.app;
    Lifecycle& lifecycle = app.platform.lifecycle;

    table_.listen(onInternetDisconnected, [this] { ShowLoadingScreen(); });
    table_.listen(onInternetConnected, [this] { HideLoadingScreen(); });
    table_.listen(lifecycle.paused, [this](bool paused) { paused ? GoInBackground() : ComeInForground(); });
    table_.listen(lifecycle.focusChanged, [this](bool focused) { onFocus(focused); });
    table_.listen(lifecycle.keyReleased, [this](Qt::Key key) {
        if (key == Qt::Key_M) GoInBackground();
        if (key == Qt::Key_N) ComeInForground();
    });
    // Nothing outside the table would end the silence of the reconnect overlay.
    table_.listen(app.scenes.leaving, [this, &app] {
        if (currentInternetStatus == InternetStatus::Off) app.sound.unmute();
    });

    // The app may already be away when the table wakes, so the absence is counted from here.
    if (lifecycle.away()) onFocus(false);
    startWatching();
}

void ConnectionKeeper::startWatching() {
    table_.restart(pingRoutine, PingRoutine());
    table_.restart(internetRoutine, CheckInternetRoutine());
}

Routine ConnectionKeeper::PingRoutine() {
    co_await until([this] { return table_.IsJoinSuccess; });
    while (true) {
        // A count of exactly 3 changes nothing, which keeps the status from flickering at the
        // limit. In silence from zero the count reaches 4 after four waits, so the status turns
        // Off after about 8 s.
        if (pingCount > pingDropCount) ChangeCurrentInternetStatus(InternetStatus::Off);
        if (pingCount < pingDropCount) ChangeCurrentInternetStatus(InternetStatus::On);
        co_await seconds(waitTime);
        table_.start(ping());
        ++pingCount;
        co_await nextFrame();
    }
}

Routine ConnectionKeeper::ping() {
    co_await table_.requests.ping(pingCount);
    pingCount = 0;
}

// Until the join succeeds the address is only recorded, so an earlier change is not taken for a
// loss.
Routine ConnectionKeeper::CheckInternetRoutine() {
    do {
        lastIP = address();
        co_await nextFrame();
    } while (!table_.IsJoinSuccess);

    while (true) {
        const std::optional<QString> now = address();
        if (!table_.app.platform.reachability.reachable() || now != lastIP) {
            ChangeCurrentInternetStatus(InternetStatus::Off);
            lastIP = now;
            pingCount = pingsAfterNetworkChange;
        }
        co_await nextFrame();
    }
}

std::optional<QString> ConnectionKeeper::address() const {
    return IPManager::GetIP(table_.app.platform.reachability, ADDRESSFAM::IPv6);
}

// Listeners run before the new status is stored, so they still see the old one in
// currentInternetStatus. The early return keeps muting and the overlay to once per change.
void ConnectionKeeper::ChangeCurrentInternetStatus(InternetStatus targetStatus) {
    if (targetStatus == currentInternetStatus) return;
    (targetStatus == InternetStatus::On ? onInternetConnected : onInternetDisconnected).raise();
    currentInternetStatus = targetStatus;
}

void ConnectionKeeper::ShowLoadingScreen() {
    table_.app.sound.mute();
    table_.app.hud.ShowHud("Reconnecting...", true,
                           "Your internet connection is not stable, please make sure that your internet is "
                           "working while we are trying to reconnect you to the game.");
}

void ConnectionKeeper::HideLoadingScreen() {
    table_.app.sound.unmute();
    table_.app.hud.HudHide();
}

void ConnectionKeeper::GoInBackground() {
    table_.requests.goInBackground();
    // After the restart, pinging and the address check hold off until a successful rejoin sets
    // this flag again.
    table_.IsJoinSuccess = false;
    pingRoutine.stop();
    internetRoutine.stop();
}

void ConnectionKeeper::ComeInForground() {
    pingCount = 0;
    startWatching();
    table_.app.hud.ShowHud("Loading");
    table_.session.BackgroundJoinPreviousGame();
}

void ConnectionKeeper::onFocus(bool focused) {
    const Seconds now = table_.clock().now();
    // Losing focus stores the time, and regaining it takes the time out. Away from 100 to 195
    // gives 95, which is over 90 and leads to the lobby; exactly 90 does not.
    const std::optional<Seconds> left = std::exchange(ExitTime, focused ? std::nullopt : std::optional(now));
    if (focused && left && table_.ISGameStarted && Agenda::rounded(now - *left) > longestAbsence)
        table_.session.returnToLobby();
}

} // namespace marvolt
