#include "backend/rest/MatchWitness.h"

namespace marvolt::backend {
namespace {

/// More than the relay holds rooms at once, so that a match's record outlives its room by a good while.
constexpr std::size_t mostMatches = 1'000;
/// The player property in which each client gives its own record id.
constexpr auto ownRecordId = "opponent_id";

std::optional<int> sideIn(const Json& value) {
    return tryRead(value, [](const Json& side) { return side.integer(0, 1); });
}

std::optional<int> numberIn(const Json& value) {
    return tryRead(value, [](const Json& number) { return number.integer(); });
}

} // namespace

MatchWitness::MatchWitness(RoomRelay& rooms) : rooms_(rooms) {
    news_ = rooms.delivering.subscribe(
        [this](const QString& room, const RoomFrame& frame) { witness(room, frame); });
}

bool MatchWitness::isIn(const QString& room, const QString& recordId) const {
    const RoomState* const state = rooms_.roomNamed(room);
    return state && std::ranges::any_of(state->members, [&](const RoomMember& member) {
               return member.properties[ownRecordId] == recordId;
           });
}

std::optional<QString> MatchWitness::winnerOf(const QString& room) const {
    const auto found = matches_.find(room);
    return found == matches_.end() ? std::nullopt : found->second.winner;
}

void MatchWitness::witness(const QString& room, const RoomFrame& frame) {
    // The first news of a room that is new, perhaps under the name of one that has gone.
    if (frame.body["number"] == 1 || !matches_.contains(room)) {
        if (!matches_.contains(room)) began_.push_back(room);
        matches_[room] = {};
        if (matches_.size() > mostMatches) {
            matches_.erase(began_.front());
            began_.pop_front();
        }
    }
    Match& match = matches_[room];
    const int actor = numberIn(frame.body["actor"]).value_or(0);
    if (const RoomState* const state = rooms_.roomNamed(room)) {
        for (const RoomMember& member : state->members) {
            if (member.properties[ownRecordId].isString())
                match.players[member.actor] = member.properties[ownRecordId].string();
        }
    }
    if (frame.op == RoomFrame::Op::PlayerProperties && frame.body["change"][ownRecordId].isString())
        match.players[actor] = frame.body["change"][ownRecordId].string();
    if (frame.op == RoomFrame::Op::Spawn) {
        const QString kind = frame.body["template"].textOr();
        if (kind == "Player SnD" || kind == "Player SnD Red")
            match.sides[kind == "Player SnD" ? 0 : 1] = actor;
    }
    if (match.winner) return;
    const auto winner = winningActor(match, frame);
    if (winner && match.players.contains(*winner)) match.winner = match.players.at(*winner);
}

std::optional<int> MatchWitness::winningActor(const Match& match, const RoomFrame& frame) {
    const auto& [first, second] = match.sides;
    if (first == 0 || second == 0) return std::nullopt; // Not yet begun.
    const int actor = numberIn(frame.body["actor"]).value_or(0);
    const auto other = [&](int side) { return match.sides[1 - side]; };
    switch (frame.op) {
    case RoomFrame::Op::RoomProperties: {
        const Json& change = frame.body["change"];
        // As the clients take a change, by its first key: a side's own word that it lost on time or quit.
        if (change.has("change_turn")) return std::nullopt;
        for (const char* key : {"game_lost", "quit_game"}) {
            const auto side = sideIn(change[key]);
            if (side && match.sides[*side] == actor) return other(*side);
        }
        return std::nullopt;
    }
    case RoomFrame::Op::Call:
        // Sent by the owner of a pawn once both of its pawns are home.
        if (frame.body["name"] == "GameCompleted" &&
            numberIn(frame.body["object"]).value_or(0) / objectsPerActor == actor &&
            (actor == first || actor == second))
            return actor;
        return std::nullopt;
    case RoomFrame::Op::Departed:
        if (actor == first) return second;
        if (actor == second) return first;
        return std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace marvolt::backend
