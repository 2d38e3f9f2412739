// The server's side of Socket.IO, over links that somebody else has accepted.
#pragma once

#include "engine/Owner.h"
#include "wire/Link.h"
#include "wire/SocketIoPacket.h"

#include <map>

namespace marvolt::backend {

/// Names one connection, and is never used for another.
using SocketId = int;

class SocketIoServer {
public:
    struct Request {
        SocketId socket;
        Json payload;
        /// Sends the acknowledgement, when the client asked for one.
        std::function<void(const Json&)> answer;
    };
    using Handler = std::function<void(const Request&)>;

    explicit SocketIoServer(Clock& clock) : clock_(clock) {}

    void accept(std::unique_ptr<Link> link);

    /// A handler that raises `JsonError` has met a malformed payload, which is answered with a refusal.
    void on(const QString& event, Handler handler) { handlers_[event] = std::move(handler); }
    /// Does nothing when the connection is gone.
    void emit(SocketId socket, const QString& event, const Json& payload);
    void drop(SocketId socket);
    /// Calls back once the client has answered a ping sent now, and so has read all that was sent before it.
    /// Nothing comes when the connection goes first.
    void probe(SocketId socket, std::function<void()> read);

    Event<SocketId> connected;
    Event<SocketId> disconnected;

private:
    struct Connection : Owner {
        using Owner::Owner;
        std::unique_ptr<Link> link;
        bool welcomed = false;
        bool answeredPing = false;
        int pingsSent = 0;
        int pongs = 0;
        /// By the ping whose answer they wait for.
        std::multimap<int, std::function<void()>> probes;
    };

    Routine keepAlive(SocketId socket);
    void receive(SocketId socket, const QString& frame);
    void dispatch(SocketId socket, const SocketIoPacket& packet);
    void send(SocketId socket, const SocketIoPacket& packet);
    void ping(SocketId socket);

    Clock& clock_;
    std::map<QString, Handler> handlers_;
    std::map<SocketId, Connection> connections_;
    SocketId nextId_ = 1;
};

} // namespace marvolt::backend
