// What there is to know about one table, and how it reads in the messages to its players.
#pragma once

#include "backend/core/Accounts.h"
#include "backend/ludo/LudoGame.h"
#include "wire/Json.h"

#include <map>

namespace marvolt::backend {

struct TableTerms {
    int players = 2;
    int tokens = 4;
    Money fee = 0;
    bool isPrivate = false;

    bool operator==(const TableTerms&) const = default;
};

struct TableState {
    struct Player {
        Account account;
        QString picture;
        /// When the player's own wait for the table to fill runs out.
        Seconds waitsUntil = 0;
    };

    /// Two players sit opposite each other.
    std::vector<int> seatsInUse() const;
    /// The seat of a player who has not left.
    std::optional<int> seatOf(UserId user) const;
    /// The share of the pot for each seat that has earned one. The shares add up to the whole pot.
    std::map<int, Money> prizes() const;

    /// The "table" member of the join answers and of "startGame".
    Json describe() const;
    /// The "tokens" member of "make_diceroll" and "tokenList".
    Json tokenList() const;
    /// The "game_data" member of "end_game"; without prizes for a game that was called off.
    Json ranking(bool paid = true) const;

    QString room;
    TableTerms terms;
    Account creator;
    /// By seat.
    std::map<int, Player> players;
    /// Nothing while the table is filling.
    std::optional<LudoGame> game;

private:
    LudoGame::Seat seatState(int seat) const;
    Player playerAt(int seat) const { return players.contains(seat) ? players.at(seat) : Player(); }
};

} // namespace marvolt::backend
