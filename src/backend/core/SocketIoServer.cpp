/*
 * Keeps one Connection for each accepted link and speaks Socket.IO over it. Frames come in through
 * receive, which welcomes the client, counts its pongs and hands events to dispatch, where the
 * registered handler runs and answers. Packets leave through send, and a connection ends through
 * drop, whether the link closed, the client said goodbye or a ping went unanswered. Events are
 * ignored until the client's Connect packet has come.
 */
#include "backend/core/SocketIoServer.h"

#include "backend/core/Router.h"

#include <QDebug>

namespace marvolt::backend {
namespace {

using Type = SocketIoPacket::Type;

constexpr Seconds pingInterval = 10;
constexpr Seconds pingTimeout = 10;

} // namespace

void SocketIoServer::accept(std::unique_ptr<Link> link) {
    const SocketId socket = nextId_++;
    Connection& connection = connections_.try_emplace(socket, clock_).first->second;
    connection.link = std::move(link);
    connection.listen(connection.link->received,
                      [this, socket](const QString& frame) { receive(socket, frame); });
    connection.listen(connection.link->closed, [this, socket] { drop(socket); });
    connection.start(keepAlive(socket));

    send(socket, {Type::Open, Json::object({{"sid", QString::number(socket)},
                                            {"upgrades", Json::array()},
                                            {"pingInterval", pingInterval * 1000},
                                            {"pingTimeout", pingTimeout * 1000},
                                            {"maxPayload", Link::longestMessage}})});
}

void SocketIoServer::emit(SocketId socket, const QString& event, const Json& payload) {
    send(socket, SocketIoPacket::event(event, payload));
}

void SocketIoServer::drop(SocketId socket) {
    // The connection leaves the map before the event is raised, so a handler that sends to this
    // socket or drops it again finds nothing. A client that was never welcomed goes without the
    // event, as `connected` was not raised for it either.
    const auto gone = connections_.extract(socket);
    if (gone && gone.mapped().welcomed) disconnected.raise(socket);
}

void SocketIoServer::probe(SocketId socket, std::function<void()> read) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return;
    // The key is the number of the ping about to be sent: after 3 pings the callback waits for
    // pong 4.
    found->second.probes.emplace(found->second.pingsSent + 1, std::move(read));
    ping(socket);
}

void SocketIoServer::ping(SocketId socket) {
    ++connections_.at(socket).pingsSent;
    send(socket, {Type::Ping});
}

Routine SocketIoServer::keepAlive(SocketId socket) {
    // The reference outlasts the waits, since a map does not move its elements. A pong to a
    // probe's ping counts as an answer too. A client that never answers is dropped 20 s after it
    // was accepted: 10 s to the first ping and 10 s of waiting.
    bool& answered = connections_.at(socket).answeredPing;
    co_await seconds(pingInterval);
    do {
        answered = false;
        ping(socket);
        co_await seconds(pingTimeout);
    } while (answered);
    drop(socket);
}

void SocketIoServer::receive(SocketId socket, const QString& frame) {
    const auto packet = SocketIoPacket::decode(frame);
    if (!packet) return;
    Connection& connection = connections_.at(socket);

    if (packet->type == Type::Pong) {
        connection.answeredPing = true;
        // Pongs come in the order of the pings.
        auto& probes = connection.probes;
        // The callbacks are taken out before the first one runs, because a callback may probe
        // again or drop the connection, and with it `probes`.
        std::vector<std::function<void()>> answered;
        for (++connection.pongs; !probes.empty() && probes.begin()->first <= connection.pongs;)
            answered.push_back(probes.extract(probes.begin()).mapped());
        for (const auto& read : answered) read();
    } else if (packet->type == Type::Connect && !std::exchange(connection.welcomed, true)) {
        // The reply goes out before the event is raised, so that whatever a handler emits comes
        // after it.
        send(socket, {Type::Connect, Json::object({{"sid", QString::number(socket)}})});
        connected.raise(socket);
    } else if (packet->type == Type::Event && connection.welcomed) {
        dispatch(socket, *packet);
    } else if (packet->type == Type::Disconnect || packet->type == Type::Close) {
        drop(socket);
    }
}

void SocketIoServer::dispatch(SocketId socket, const SocketIoPacket& packet) {
    const auto handler = handlers_.find(packet.data.at(0).string());
    if (handler == handlers_.end()) return;

    // The answer may be given after the handler has returned. It goes by socket number rather than
    // by reference, so it is discarded when the connection has gone by then.
    const Request request{socket, packet.data.at(1), [this, socket, id = packet.ackId](const Json& answer) {
                              if (id) send(socket, {Type::Ack, Json::array({answer}), id});
                          }};
    try {
        handler->second(request);
    } catch (const JsonError&) {
        request.answer(refusal("The request could not be read."));
    } catch (const std::exception& error) {
        request.answer(failure(error));
    }
}

void SocketIoServer::send(SocketId socket, const SocketIoPacket& packet) {
    if (const auto found = connections_.find(socket); found != connections_.end())
        found->second.link->send(packet.encode());
}

} // namespace marvolt::backend
