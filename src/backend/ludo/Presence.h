// Who is on which connection, and how many are online.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class Presence {
public:
    explicit Presence(Core& core);

    /// Ties the connection to the token's user, and gives the session; nothing for an unknown token.
    std::optional<Session> identify(SocketId socket, const QString& token);
    /// Only a connection with a verified session may play.
    std::optional<UserId> playerOn(SocketId socket) const;
    int onlineCount() const;

    /// Goes to the connection on which the player last showed a verified token, if that is still up.
    void send(UserId user, const QString& event, const Json& payload);
    /// Calls back once the player's app has read all that `send` has sent it so far.
    void probe(UserId user, std::function<void()> read);

private:
    struct Visitor {
        UserId user = 0;
        bool verified = false;
    };

    void announceCount();

    Core& core_;
    std::map<SocketId, Visitor> visitors_;
    std::map<UserId, SocketId> latestSocket_;
    int announced_ = 0;
    Subscription departures_;
};

} // namespace marvolt::backend
