/*
 * Keeps one link going through dial, handshake, life signs, loss and the next dial. `receive`
 * sorts the incoming packets: events go to the handlers, acknowledgements to the requests that
 * wait for them, and a closing packet to `lose`. The sid marks the connection as alive, and
 * sending, the watch for silence and the choice between "disconnect" and "connect_error" all go by
 * it.
 */
#include "platform/SocketIoClient.h"

#include <algorithm>
#include <cmath>

namespace marvolt {
namespace {

using Type = SocketIoPacket::Type;

constexpr Seconds handshakeLimit = 10;
constexpr Seconds firstBackOff = 0.5;
constexpr Seconds longestBackOff = 5;

// 25000 gives 25 seconds, 50 is raised to 0.1 and 3600000 is cut to 600. Anything but a number
// gives the fallback.
Seconds secondsOf(const Json& milliseconds, Seconds fallback) {
    return milliseconds.isNumber() ? std::clamp(milliseconds.number() / 1000, 0.1, 600.0) : fallback;
}

} // namespace

SocketIoClient::SocketIoClient(Timeline& timeline, Network& network, Random& random, QUrl url)
    : timeline_(timeline), network_(network), random_(random), url_(std::move(url)) {}

void SocketIoClient::connect() {
    // Between two attempts there is no link, so a call then dials at once instead of waiting out
    // the back-off.
    if (!link_) dial();
}

void SocketIoClient::close() {
    if (isAlive()) link_->send(SocketIoPacket{Type::Disconnect}.encode());
    hangUp();
    acknowledgements_->clear();
    failedAttempts_ = 0;
    // An empty list, unlike no list, makes `send` keep frames again, as before the first
    // connection.
    waitingFrames_ = QStringList();
}

Subscription SocketIoClient::on(const QString& event, Handler handler) {
    return handlers_[event].subscribe(std::move(handler));
}

void SocketIoClient::emit(const QString& event, const Json& payload) {
    send(event, payload);
}

Pending<Json> SocketIoClient::request(const QString& event, const Json& payload) {
    return Pending<Json>([this, event, payload](Clock&, auto done) {
        const int id = send(event, payload);
        acknowledgements_->emplace(id, std::move(done));
        // The weak pointer lets the subscription outlive the client. After an answer the id is
        // already gone, and erasing it does nothing.
        return Subscription([id, weak = std::weak_ptr(acknowledgements_)] {
            if (const auto acknowledgements = weak.lock()) acknowledgements->erase(id);
        });
    });
}

int SocketIoClient::send(const QString& event, const Json& payload) {
    const int id = nextAckId_++;
    const QString frame = SocketIoPacket::event(event, payload, id).encode();
    if (isAlive())
        link_->send(frame);
    else if (waitingFrames_)
        waitingFrames_->append(frame);
    return id;
}

void SocketIoClient::dial() {
    link_ = network_.dial(url_);
    linkMessages_ = link_->received.subscribe([this](const QString& frame) { receive(frame); });
    linkEnd_ = link_->closed.subscribe([this] { lose(); });
    expectLifeSignWithin(handshakeLimit);
}

void SocketIoClient::receive(const QString& frame) {
    const auto packet = SocketIoPacket::decode(frame);
    if (!packet) return;
    // Before the welcome the timer is left alone, so the handshake limit counts from the dialling
    // and no early packet stretches it.
    if (isAlive()) expectLifeSignWithin(longestSilence_);

    switch (packet->type) {
    case Type::Open: return onOpen(packet->data);
    case Type::Ping: return link_->send(SocketIoPacket{Type::Pong}.encode());
    case Type::Pong: return;
    case Type::Connect: return onConnect(packet->data);
    case Type::Event: return raise(packet->data.at(0).string(), packet->data.at(1));
    case Type::Ack: return onAck(*packet);
    case Type::Close:
    case Type::Disconnect:
    case Type::ConnectError: return lose();
    }
}

void SocketIoClient::onOpen(const Json& handshake) {
    longestSilence_ = secondsOf(handshake["pingInterval"], 25) + secondsOf(handshake["pingTimeout"], 20);
    link_->send(SocketIoPacket{Type::Connect}.encode());
}

void SocketIoClient::onConnect(const Json& welcome) {
    // A second welcome changes neither the sid nor raises "connect" again.
    if (isAlive()) return;
    sid_ = welcome["sid"].textOr();
    if (!isAlive()) return lose();

    failedAttempts_ = 0;
    expectLifeSignWithin(longestSilence_);
    // The exchange leaves no list behind, which ends the waiting for good until `close`. The kept
    // frames go out before "connect" is raised, and so before whatever its handlers send.
    for (const QString& frame : std::exchange(waitingFrames_, std::nullopt).value_or(QStringList()))
        link_->send(frame);
    raise("connect");
}

void SocketIoClient::onAck(const SocketIoPacket& packet) {
    // The entry leaves the map before its function runs, so that function may make new requests,
    // and a repeated acknowledgement finds nothing.
    if (const auto waiting = acknowledgements_->extract(*packet.ackId)) waiting.mapped()(packet.data.at(0));
}

void SocketIoClient::expectLifeSignWithin(Seconds limit) {
    timer_ = timeline_.after(limit, [this] { lose(); });
}

void SocketIoClient::lose() {
    // Must be read before `hangUp`, which clears the sid.
    const bool wasAlive = isAlive();
    hangUp();
    // A failed attempt clears nothing, since before the first connection the requests' frames are
    // still waiting to go out.
    if (wasAlive) acknowledgements_->clear();

    // The jitter keeps the players of a restarted server from all calling at once.
    const Seconds backOff =
        std::min(firstBackOff * std::exp2(std::min(failedAttempts_++, 8)), longestBackOff);
    // The back-off runs 0.5, 1, 2, 4 and then 5 seconds, so the first wait is 0.25 to 0.75 seconds
    // and the longest 2.5 to 7.5.
    timer_ = timeline_.after(backOff * random_.between(0.5, 1.5), [this] { dial(); });
    // Comes last, so that a handler that calls `close` also cancels the dial just planned.
    raise(wasAlive ? "disconnect" : "connect_error");
}

void SocketIoClient::hangUp() {
    timer_.cancel();
    linkMessages_.cancel();
    linkEnd_.cancel();
    link_.reset();
    sid_.clear();
}

void SocketIoClient::raise(const QString& event, const Json& data) {
    if (const auto found = handlers_.find(event); found != handlers_.end()) found->second.raise(data);
}

} // namespace marvolt
