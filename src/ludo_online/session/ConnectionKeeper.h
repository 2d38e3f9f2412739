// Watches the link to the game server, and what happens when the app leaves the screen and comes back.
#pragma once

#include "engine/Owner.h"

namespace marvolt {

class OnlineTable;

enum class InternetStatus { On = 0, Off = 1 };

class ConnectionKeeper {
public:
    /// The wait before each ping.
    static constexpr Seconds waitTime = 2;
    /// With more unanswered pings than this, the connection counts as lost.
    static constexpr int pingDropCount = 3;
    /// A player who was away from a started game for longer goes back to the lobby.
    static constexpr Seconds longestAbsence = 90;

    explicit ConnectionKeeper(OnlineTable& table) : table_(table) {}
    void wake();

    void ChangeCurrentInternetStatus(InternetStatus targetStatus);
    void ShowLoadingScreen();
    void HideLoadingScreen();
    void OnPongReceived() { pingCount = 0; }

    /// The pings sent since the last answer.
    int pingCount = 0;
    InternetStatus currentInternetStatus = InternetStatus::On;
    Event<> onInternetConnected;
    Event<> onInternetDisconnected;

private:
    void startWatching();
    Routine PingRoutine();
    Routine ping();
    Routine CheckInternetRoutine();
    std::optional<QString> address() const;

    void GoInBackground();
    void ComeInForground();
    void onFocus(bool focused);

    OnlineTable& table_;
    RoutineHandle pingRoutine;
    RoutineHandle internetRoutine;
    std::optional<QString> lastIP;
    std::optional<Seconds> ExitTime;
};

} // namespace marvolt
