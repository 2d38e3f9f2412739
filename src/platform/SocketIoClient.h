// A Socket.IO client over one link, which it keeps up by itself from `connect` until `close`.
//
// Besides the server's events it raises "connect", "disconnect" and "connect_error".
#pragma once

#include "engine/Owner.h"
#include "engine/Random.h"
#include "platform/Network.h"
#include "wire/SocketIoPacket.h"

#include <map>

namespace marvolt {

class SocketIoClient {
public:
    using Handler = std::function<void(const Json&)>;

    SocketIoClient(Timeline& timeline, Network& network, Random& random, QUrl url);

    /// Does nothing while there is a connection, or an attempt is under way.
    void connect();
    /// Raises no "disconnect".
    void close();

    /// The id of the current connection; empty when there is none.
    QString sid() const { return sid_; }
    bool isAlive() const { return !sid_.isEmpty(); }

    /// The handler gets the event's first argument.
    Subscription on(const QString& event, Handler handler);

    // Until the first connection, what is sent waits for it. After that, what is sent without a connection is
    // dropped and an unanswered request stays so: nothing from before a loss is ever replayed.

    /// Asks for an acknowledgement and ignores it.
    void emit(const QString& event, const Json& payload = Json::object());
    /// Gives the first element of the acknowledgement.
    Pending<Json> request(const QString& event, const Json& payload = Json::object());

private:
    using Acknowledgements = std::map<int, std::function<void(Json)>>;

    int send(const QString& event, const Json& payload);
    void dial();
    void receive(const QString& frame);
    void onOpen(const Json& handshake);
    void onConnect(const Json& welcome);
    void onAck(const SocketIoPacket& packet);
    void expectLifeSignWithin(Seconds limit);
    void lose();
    void hangUp();
    void raise(const QString& event, const Json& data = {});

    Timeline& timeline_;
    Network& network_;
    Random& random_;
    const QUrl url_;

    std::unique_ptr<Link> link_;
    Subscription linkMessages_;
    Subscription linkEnd_;
    /// With a link, the time by which the server must be heard; without one, the next attempt.
    Subscription timer_;
    Seconds longestSilence_ = 0;
    int failedAttempts_ = 0;
    QString sid_;

    std::optional<QStringList> waitingFrames_ = QStringList();
    int nextAckId_ = 0;
    std::shared_ptr<Acknowledgements> acknowledgements_ = std::make_shared<Acknowledgements>();
    std::map<QString, Event<Json>> handlers_;
};

} // namespace marvolt
