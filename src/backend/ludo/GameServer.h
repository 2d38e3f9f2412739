// The game server: the lobby's socket events, finding a table, and handing each request to the sender's
// table.
//
// Who the sender is and where it sits is known from the connection; what a request claims about that is
// ignored.
#pragma once

#include "backend/ludo/LudoTable.h"

#include <list>

namespace marvolt::backend {

class GameServer {
public:
    explicit GameServer(Core& core);

    /// The table at which the user holds a seat, or null.
    LudoTable* tableOf(UserId user);
    /// That, or else a table that has ended and owes the user its end, which the user's app missed.
    LudoTable* tableOrEndOf(UserId user);

    /// For every table, the running ones too.
    TableManners manners;

private:
    using Request = SocketIoServer::Request;

    void serveLobby();
    void serveTables();
    /// For requests that carry a token.
    void onPlayer(const QString& event, Json (GameServer::*handler)(const Account&, const Json&));
    /// For requests about the sender's own table.
    void onSeated(const QString& event, std::function<void(LudoTable&, int seat, const Request&)> handler);

    Json join(const Request& request);
    Json createTable(const Account& player, const Json& payload);
    Json joinPrivate(const Account& player, const Json& payload);
    Json joinPublic(const Account& player, const Json& payload);
    Json leaveTable(const Account& player, const Json& payload);

    Json seat(const Account& player, LudoTable& table);
    LudoTable& open(const TableTerms& terms, const Account& creator);
    LudoTable* find(const std::function<bool(const LudoTable&)>& wanted);
    QString serverTime() const { return QString::number(core_.clock.unixMilliseconds()); }

    Core& core_;
    Presence presence_{core_};
    std::list<LudoTable> tables_;
};

} // namespace marvolt::backend
