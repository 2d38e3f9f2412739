/*
 * Turns room frames into text and back, and keeps a copy of a room up to date from them. `decode`
 * checks only the outer shape, a known name and an object; the fields of the body are checked when
 * `apply` or a `read` takes them out. A room starts from `RoomState::read` and then takes each
 * frame through `apply`, in the order of arrival, since who is a member decides which frames are
 * valid.
 */
#include "wire/RoomFrame.h"

namespace marvolt {
namespace {

/// In the order of `RoomFrame::Op`.
constexpr std::array opNames{
    "hello",  "welcome", "ping",  "pong",  "create",  "join",     "rejoin",         "joinRandom",
    "joined", "refused", "leave", "left",  "entered", "departed", "roomProperties", "playerProperties",
    "access", "master",  "scene", "spawn", "call",    "stream"};
// Catches a name left out or added, but not two that are swapped: a name's index is its `Op` in
// both `encode` and `decode`.
static_assert(opNames.size() == static_cast<std::size_t>(RoomFrame::Op::Stream) + 1);

constexpr std::size_t mostProperties = 256;
constexpr int mostPlayers = 16;
constexpr int longestEmptyRoomTtl = 300'000;

Json readProperties(const Json& json) {
    // Merging into an empty object puts properties that arrive whole under the same limit as later
    // changes.
    Json properties = Json::object();
    mergeProperties(properties, json);
    return properties;
}

} // namespace

QString RoomFrame::encode() const {
    return QString::fromUtf8(Json::array({opNames.at(static_cast<std::size_t>(op)), body}).compact());
}

std::optional<RoomFrame> RoomFrame::decode(const QString& text) {
    const Json frame = Json::parse(text.toUtf8());
    const auto found = std::find(opNames.begin(), opNames.end(), frame.at(0).textOr());
    if (!frame.isArray() || found == opNames.end() || !frame.at(1).isObject()) return std::nullopt;
    return RoomFrame{static_cast<Op>(found - opNames.begin()), frame.at(1)};
}

void mergeProperties(Json& properties, const Json& change) {
    // Counts a key that is on both sides twice: 200 properties and a change of 100 are refused
    // even if all 100 exist already. The check comes before the first write, so a refused change
    // leaves `properties` as it was.
    if (properties.members().size() + change.members().size() > mostProperties)
        throw JsonError("too many properties");
    for (const auto& [key, value] : change.members()) properties.set(key, value);
}

Json RoomMember::toJson() const {
    return Json::object(
        {{"actor", actor}, {"userId", userId}, {"nickname", nickname}, {"properties", properties}});
}

RoomMember RoomMember::read(const Json& json) {
    // The upper bound is 2147482, so that the highest object number of an actor, 2147482 * 1000 +
    // 999, still fits an int.
    return {json["actor"].integer(0, INT_MAX / objectsPerActor - 1), json["userId"].string(),
            json["nickname"].string(), readProperties(json["properties"])};
}

Json RoomOptions::toJson() const {
    return Json::object({{"maxPlayers", maxPlayers},
                         {"emptyRoomTtl", emptyRoomTtl},
                         {"properties", properties},
                         {"lobbyProperties", Json::arrayOf(lobbyProperties)}});
}

RoomOptions RoomOptions::read(const Json& json) {
    RoomOptions options{json["maxPlayers"].integer(1, mostPlayers),
                        json["emptyRoomTtl"].integer(0, longestEmptyRoomTtl),
                        readProperties(json["properties"])};
    for (const Json& key : json["lobbyProperties"].items()) options.lobbyProperties.append(key.string());
    return options;
}

// The pointer goes into `members`, so an `apply` that adds or removes a member can leave it
// dangling.
const RoomMember* RoomState::member(int actor) const {
    const auto found = std::ranges::find(members, actor, &RoomMember::actor);
    return found == members.end() ? nullptr : &*found;
}

void RoomState::apply(const RoomFrame& frame) {
    using enum RoomFrame::Op;
    const Json& body = frame.body;
    const auto sender = std::ranges::find(members, body["actor"].integer(), &RoomMember::actor);
    // Someone who enters must not be a member yet, and every other frame must be about one who is.
    // Past this line `sender` can be used without a check, except for `Entered`.
    if ((frame.op == Entered) != (sender == members.end())) throw JsonError("no such member");

    switch (frame.op) {
    case Entered: members.push_back(RoomMember::read(body)); break;
    case Departed: members.erase(sender); break;
    case RoomProperties: return mergeProperties(properties, body["change"]);
    case PlayerProperties: return mergeProperties(sender->properties, body["change"]);
    case Access:
        // Both are read before either is assigned, so a failure to read one changes neither.
        std::tie(open, visible) = std::pair(body["open"].boolean(), body["visible"].boolean());
        return;
    case Master:
        // A role given to someone who is not in the room is ignored, and the old master stays.
        if (member(body["to"].integer())) master = body["to"].integer();
        return;
    default: return;
    }
    // The role falls to whoever has been in the room longest.
    if (!member(master)) master = members.empty() ? 0 : members.front().actor;
}

Json RoomState::toJson() const {
    Json::Array list;
    for (const RoomMember& one : members) list.push_back(one.toJson());
    return Json::object({{"name", name},
                         {"properties", properties},
                         {"open", open},
                         {"visible", visible},
                         {"master", master},
                         {"members", Json::array(list)}});
}

RoomState RoomState::read(const Json& json) {
    // The values follow the order in which `RoomState` declares its fields.
    return {json["name"].string(),    readProperties(json["properties"]),
            json["open"].boolean(),   json["visible"].boolean(),
            json["master"].integer(), readList(json["members"], RoomMember::read)};
}

} // namespace marvolt
