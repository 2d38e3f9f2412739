/*
 * Ties connections to users and passes messages to players over the connection they last verified.
 * A token check fills both maps, while a disconnect clears only the connection's own entry.
 * Sending and probing therefore look up the user's latest connection and confirm that it still
 * belongs to that user.
 */
#include "backend/ludo/Presence.h"

#include <set>

namespace marvolt::backend {

Presence::Presence(Core& core) : core_(core) {
    departures_ = core.sockets.disconnected.subscribe([this](SocketId socket) {
        visitors_.erase(socket);
        announceCount();
    });
}

std::optional<Session> Presence::identify(SocketId socket, const QString& token) {
    auto session = core_.accounts.sessionOf(token);
    if (session)
        visitors_[socket] = {session->account.id, session->verified};
    else
        visitors_.erase(socket);
    // An unverified session counts as online but leaves the player's messages on the earlier
    // connection.
    if (session && session->verified) latestSocket_[session->account.id] = socket;
    announceCount();
    return session;
}

std::optional<UserId> Presence::playerOn(SocketId socket) const {
    const auto found = visitors_.find(socket);
    return found != visitors_.end() && found->second.verified ? std::optional(found->second.user)
                                                              : std::nullopt;
}

int Presence::onlineCount() const {
    // The set counts a user with two connections once.
    std::set<UserId> users;
    for (const auto& [socket, visitor] : visitors_) users.insert(visitor.user);
    return static_cast<int>(users.size());
}

void Presence::send(UserId user, const QString& event, const Json& payload) {
    const auto latest = latestSocket_.find(user);
    if (latest != latestSocket_.end() && playerOn(latest->second) == user)
        core_.sockets.emit(latest->second, event, payload);
}

void Presence::probe(UserId user, std::function<void()> read) {
    const auto latest = latestSocket_.find(user);
    // Without such a connection the callback is dropped uncalled, so a caller must treat silence
    // as unread.
    if (latest != latestSocket_.end() && playerOn(latest->second) == user)
        core_.sockets.probe(latest->second, std::move(read));
}

void Presence::announceCount() {
    const int count = onlineCount();
    // The new count is stored as it is compared, so an unchanged count sends nothing.
    if (std::exchange(announced_, count) == count) return;
    for (const auto& [socket, visitor] : visitors_)
        core_.sockets.emit(socket, "broadcast_count", Json::object({{"count", count}}));
}

} // namespace marvolt::backend
