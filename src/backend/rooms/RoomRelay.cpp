#include "backend/rooms/RoomRelay.h"

#include "backend/core/Secrets.h"

#include <cmath>

namespace marvolt::backend {
namespace {

constexpr Seconds longestSilence = 15;
/// A slow line takes seconds for the refusal and as long again for the room that follows it.
constexpr Seconds timeToCreate = 2 * longestSilence;
constexpr qsizetype longestFrame = 16 * 1024;
constexpr std::size_t longestHistory = 64;
/// What a room may keep of properties and history, and how many rooms a client may leave behind and all
/// together may hold: no client, with or without an account, can make the relay keep more than some tens of
/// megabytes.
constexpr qsizetype largestRoom = 256 * 1024;
constexpr qsizetype roomsPerClient = 4;
constexpr std::size_t mostRooms = 100;

} // namespace

bool RoomRelay::Room::suits(const Json& expected, int maxPlayers) const {
    const auto matches = [this](const auto& wish) {
        return options.lobbyProperties.contains(wish.first) && state.properties[wish.first] == wish.second;
    };
    return state.open && state.visible && !state.members.empty() && !isFull() &&
           options.maxPlayers == maxPlayers && std::ranges::all_of(expected.members(), matches);
}

qint32 RoomRelay::time() const {
    return static_cast<qint32>(clockOrigin + std::llround(clock_.now() * 1000));
}

const RoomState* RoomRelay::roomNamed(const QString& name) const {
    const auto found = rooms_.find(name);
    return found == rooms_.end() ? nullptr : &found->second.state;
}

void RoomRelay::accept(std::unique_ptr<Link> link) {
    const int id = nextId_++;
    Client& client = clients_.try_emplace(id, clock_).first->second;
    client.link = std::move(link);
    client.listen(client.link->closed, [this, id] { drop(id); });
    client.listen(client.link->received, [this, id, &client](const QString& text) {
        expectLifeSign(id);
        const auto frame = text.size() > longestFrame ? std::nullopt : RoomFrame::decode(text);
        try {
            if (frame) receive(client, id, *frame);
        } catch (const JsonError&) {
            if (!client.room) client.refuse("The request could not be read.");
        }
    });
    expectLifeSign(id);
}

void RoomRelay::expectLifeSign(int id) {
    clients_.at(id).silence = clock_.after(longestSilence, [this, id] { drop(id); });
}

void RoomRelay::drop(int id) {
    unseat(clients_.at(id), true);
    clients_.erase(id);
}

void RoomRelay::receive(Client& client, int id, const RoomFrame& frame) {
    const Json& body = frame.body;
    const auto tellTime = [&](Op op) {
        client.send(
            {op, Json::object({{"userId", client.userId}, {"sent", body["sent"]}, {"time", time()}})});
    };

    if (client.userId.isEmpty()) {
        if (frame.op != Op::Hello) return;
        client.userId = body["userId"].string().isEmpty() ? randomHex(16) : body["userId"].string();
        return tellTime(Op::Welcome);
    }
    if (frame.op == Op::Ping) return tellTime(Op::Pong);
    // Whatever it asks for next, it is no longer about to create the room that it searched for in vain.
    client.expectedUntil = 0;
    if (frame.op == Op::Leave) {
        // A search that its client has given up must not seat it in a room where somebody waits.
        client.search.stop();
        unseat(client, body["inactive"].boolean());
        return client.send({Op::Left});
    }
    if (client.room) return passOn(client, frame);
    if (client.search.running()) return;

    if (frame.op == Op::Create) create(client, id, body);
    if (frame.op == Op::Join || frame.op == Op::Rejoin) join(client, body, frame.op == Op::Rejoin);
    if (frame.op == Op::JoinRandom) {
        client.restart(client.search,
                       joinRandom(client, RoomMember::read(body["player"]),
                                  Json::object(body["expected"].members()), body["maxPlayers"].integer()));
    }
}

void RoomRelay::create(Client& client, int id, const Json& request) {
    const QString name = request["name"].string();
    const RoomOptions options = RoomOptions::read(request["options"]);
    const RoomMember player = RoomMember::read(request["player"]);
    if (name.isEmpty()) return client.refuse("A room needs a name.");
    if (rooms_.contains(name)) return client.refuse("A room of that name exists already.");
    // An empty room, kept only for a rejoin, makes way for one that is to be played in: first one that the
    // client itself left behind, then anybody's.
    const auto makeWay = [this](const auto& wanted) {
        const auto empty = std::ranges::find_if(rooms_, [&](const auto& room) {
            return room.second.state.members.empty() && wanted(room.second);
        });
        if (empty == rooms_.end()) return false;
        rooms_.erase(empty);
        return true;
    };
    const auto isOwn = [id](const Room& room) { return room.creator == id; };
    if (std::ranges::count_if(rooms_, [&](const auto& room) { return isOwn(room.second); }) >=
            roomsPerClient &&
        !makeWay(isOwn))
        return client.refuse("You have too many rooms open.");
    if (rooms_.size() >= mostRooms && !makeWay([](const Room&) { return true; }))
        return client.refuse("There are too many rooms. Please try again later.");
    Room& room = rooms_.emplace(name, Room{{name, options.properties}, options}).first->second;
    room.creator = id;
    seat(client, room, player);
}

bool RoomRelay::wouldOverflow(const Room& room, const RoomFrame& frame) {
    return room.kept + frame.encode().size() > largestRoom;
}

void RoomRelay::measure(Room& room) {
    room.kept = room.state.toJson().compact().size();
    for (const RoomFrame& earlier : room.history) room.kept += earlier.encode().size();
}

void RoomRelay::join(Client& client, const Json& request, bool asInactiveMember) {
    const auto found = rooms_.find(request["name"].string());
    if (found == rooms_.end()) return client.refuse("There is no such room.");
    Room& room = found->second;
    if (room.isFull()) return client.refuse("That room is full.");
    if (asInactiveMember && !room.inactive.contains(client.userId))
        return client.refuse("You have no place in that room.");
    if (!asInactiveMember && !room.state.open) return client.refuse("That room is closed.");
    seat(client, room, RoomMember::read(request["player"]));
}

Routine RoomRelay::joinRandom(Client& client, RoomMember player, Json expected, int maxPlayers) {
    // Whoever has just searched in vain is about to create a room. Waiting for it keeps two players who
    // search in the same instant from sitting alone in a room each.
    const auto isAboutToCreate = [&](const auto& other) {
        return other.second.wanted == expected && other.second.expectedUntil > clock_.now();
    };
    client.expectedUntil = 0;
    while (true) {
        for (auto& [name, room] : rooms_) {
            if (room.suits(expected, maxPlayers)) co_return seat(client, room, player);
        }
        if (std::ranges::none_of(clients_, isAboutToCreate)) break;
        co_await seconds(0.1);
    }
    client.wanted = expected;
    client.expectedUntil = clock_.now() + timeToCreate;
    client.refuse("No room matches.");
}

void RoomRelay::seat(Client& client, Room& room, RoomMember player) {
    player.userId = client.userId;
    player.actor = ++room.actorsSeen;
    broadcast(room, {Op::Entered, player.toJson()});
    room.inactive.remove(client.userId);
    room.expiry.cancel();

    client.room = &room;
    client.actor = player.actor;
    client.expectedUntil = 0;
    client.send(
        {Op::Joined,
         Json::object({{"player", player.toJson()}, {"room", room.state.toJson()}, {"news", room.news}})});
    for (const RoomFrame& frame : room.history) client.send(frame);
}

void RoomRelay::unseat(Client& client, bool becomeInactive) {
    Room* const room = std::exchange(client.room, nullptr);
    if (!room) return;
    if (becomeInactive) room->inactive.insert(client.userId);
    std::erase_if(room->history, [&](const RoomFrame& frame) { return frame.body["actor"] == client.actor; });
    broadcast(*room, {Op::Departed, Json::object({{"actor", client.actor}})});
    measure(*room);

    if (!room->state.members.empty()) return;
    room->expiry = clock_.after(room->options.emptyRoomTtl / 1000.0,
                                [this, name = room->state.name] { rooms_.erase(name); });
}

void RoomRelay::passOn(Client& sender, RoomFrame frame) {
    Room& room = *sender.room;
    const bool isMaster = room.state.master == sender.actor;
    const auto ownsObject = [&] { return frame.body["object"].integer() / objectsPerActor == sender.actor; };
    frame.body.set("actor", sender.actor);
    // How much of the room's news its sender had taken in: a claim that it cannot have made is not passed on.
    const auto seen =
        tryRead(frame.body["seen"], [&](const Json& value) { return value.integer(0, room.news); });
    frame.body.set("seen", seen ? Json(*seen) : Json(nullptr));

    switch (frame.op) {
    case Op::RoomProperties:
    case Op::PlayerProperties:
        if (wouldOverflow(room, frame)) return;
        broadcast(room, frame);
        return measure(room);
    case Op::Access: broadcast(room, frame); return;
    case Op::Master:
        if (isMaster) broadcast(room, frame);
        return;
    case Op::Scene:
    case Op::Spawn:
        if (!(frame.op == Op::Scene ? isMaster : ownsObject()) || room.history.size() >= longestHistory ||
            wouldOverflow(room, frame))
            return;
        room.history.push_back(broadcast(room, frame, &sender));
        return measure(room);
    case Op::Stream:
        if (ownsObject()) broadcast(room, frame, &sender);
        return;
    case Op::Call: broadcast(room, frame, frame.body["echo"].boolean() ? nullptr : &sender); return;
    default: return;
    }
}

RoomFrame RoomRelay::broadcast(Room& room, RoomFrame frame, const Client* except) {
    frame.body.set("number", ++room.news);
    delivering.raise(room.state.name, frame);
    room.state.apply(frame);
    const QString text = frame.encode();
    for (const auto& [id, client] : clients_) {
        if (client.room == &room && &client != except) client.link->send(text);
    }
    return frame;
}

} // namespace marvolt::backend
