// The lobby's session with the game server: registration, the count of players and the server's clock.
#pragma once

#include "lobby/core/LobbyConcern.h"

#include <QDateTime>

namespace marvolt {

class LobbySocket : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(LobbySocket)
    MARVOLT_WIDGET(marvolt::Text, txtOnlinePlayerCount)

public:
    explicit LobbySocket(TitleScreen& lobby);

    /// Sends "join", unless one has been accepted or there is no token.
    void RegisterSocket();
    /// `RegisterSocket`, in two seconds.
    void CallInvoke();
    /// The same after a sign-in. An earlier "join" no longer counts: it was for an unfinished session, and
    /// perhaps for another account.
    void registerNewSession();
    void Check_ServerTime();

    bool ISRegistred = false;
    /// In the device's time zone. It stands at midnight until the server has answered.
    QDateTime serverdateTime{QDate(2000, 1, 1), QTime(0, 0)};

private:
    Routine join();
    Routine askOnlinePlayers();
    Routine askServerTime();
    Routine ShowClock();
    void rejoinTable(const Json& tokens);
    void setClock(const Json& reply);
    void Onbroadcast_count(const Json& message);
    void onDisconnect();

    RoutineHandle ticking_;
};

} // namespace marvolt
