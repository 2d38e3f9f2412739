// What the room of a Snakes and Ladders match shows the match record: who is in it, and the first ending in
// the room's order. The relay knows no game; this reads the room's news as the relay delivers them, by the
// room keys that the two clients write.
#pragma once

#include "backend/rooms/RoomRelay.h"

#include <deque>

namespace marvolt::backend {

class MatchWitness {
public:
    explicit MatchWitness(RoomRelay& rooms);

    /// Whether the relay has held a room of that name, so that it can tell who is in it.
    bool knows(const QString& room) const { return matches_.contains(room); }
    /// Whether the player of that record id is a member of the room now.
    bool isIn(const QString& room, const QString& recordId) const;
    /// The record id of the player whom the first ending in the room's order makes the winner, once it shows
    /// one: the other side's time-out or quit, both pawns of a side home, or a side leaving mid-match.
    std::optional<QString> winnerOf(const QString& room) const;

private:
    struct Match {
        /// The actors that play the two sides, by the pawns that each creates.
        std::array<int, 2> sides = {};
        /// The record id that each actor gives as its own.
        std::map<int, QString> players;
        std::optional<QString> winner;
    };

    void witness(const QString& room, const RoomFrame& frame);
    /// What decides the match, if this news is an ending: the winning actor.
    static std::optional<int> winningActor(const Match& match, const RoomFrame& frame);

    const RoomRelay& rooms_;
    std::map<QString, Match> matches_;
    /// The rooms of `matches_` in the order in which they began, so that the oldest make way.
    std::deque<QString> began_;
    Subscription news_;
};

} // namespace marvolt::backend
