// The server of the room service. It seats clients in rooms and passes on what they say, in one order for
// all. It knows nothing of any game.
#pragma once

#include "engine/Event.h"
#include "engine/Owner.h"
#include "wire/Link.h"
#include "wire/RoomFrame.h"

#include <QSet>

#include <map>

namespace marvolt::backend {

class RoomRelay {
public:
    explicit RoomRelay(Clock& clock) : clockOrigin(clock.unixMilliseconds()), clock_(clock) {}

    void accept(std::unique_ptr<Link> link);

    /// The shared clock: milliseconds in 32 bits that wrap.
    qint32 time() const;
    std::size_t roomCount() const { return rooms_.size(); }
    /// The room of that name, while there is one.
    const RoomState* roomNamed(const QString& name) const;

    /// Every news of a room, with the room's name, as it is about to be delivered: a departing member is
    /// still in the room meanwhile.
    Event<QString, RoomFrame> delivering;

    /// What the shared clock read when the backend started.
    qint64 clockOrigin;

private:
    using Op = RoomFrame::Op;

    struct Room {
        RoomState state;
        RoomOptions options;
        int actorsSeen = 0;
        /// The user ids of those who may rejoin.
        QSet<QString> inactive = {};
        /// The scene and the objects, which a latecomer must be told of.
        std::vector<RoomFrame> history = {};
        Subscription expiry = {};
        /// The client that created it.
        int creator = 0;
        /// About what it keeps of properties and history, in bytes.
        qsizetype kept = 0;
        /// The number of the last news delivered in the room: each is numbered in the one order of delivery.
        int news = 0;

        bool isFull() const { return std::ssize(state.members) >= options.maxPlayers; }
        bool suits(const Json& expected, int maxPlayers) const;
    };

    struct Client : Owner {
        using Owner::Owner;
        void send(const RoomFrame& frame) const { link->send(frame.encode()); }
        void refuse(const QString& message) const {
            send({Op::Refused, Json::object({{"message", message}})});
        }

        std::unique_ptr<Link> link;
        Subscription silence;
        /// Empty until it has said hello.
        QString userId;
        Room* room = nullptr;
        int actor = 0;
        RoutineHandle search;
        /// What its last random join asked for in vain, and until when it is expected to create such a room:
        /// until its next request, or for as long as a slow line may take.
        Json wanted;
        Seconds expectedUntil = 0;
    };

    void expectLifeSign(int id);
    void drop(int id);
    void receive(Client& client, int id, const RoomFrame& frame);
    void create(Client& client, int id, const Json& request);
    /// Whether the room would hold more than it may once `frame` is added to what it keeps.
    static bool wouldOverflow(const Room& room, const RoomFrame& frame);
    static void measure(Room& room);
    void join(Client& client, const Json& request, bool asInactiveMember);
    Routine joinRandom(Client& client, RoomMember player, Json expected, int maxPlayers);
    void seat(Client& client, Room& room, RoomMember player);
    void unseat(Client& client, bool becomeInactive);
    void passOn(Client& sender, RoomFrame frame);
    /// Gives the frame as delivered, with its number.
    RoomFrame broadcast(Room& room, RoomFrame frame, const Client* except = nullptr);

    Clock& clock_;
    std::map<QString, Room> rooms_;
    std::map<int, Client> clients_;
    int nextId_ = 1;
};

} // namespace marvolt::backend
