// The referee of one online game: whose turn it is, which dice are pending, what a move does. It knows no
// time.
//
// A six earns a further roll, and a third six in a row forfeits the turn. The dice are then used one by one
// for as long as any of them can be. A capture and a token brought home each earn an extra turn.
#pragma once

#include "ludo_rules/Path.h"

#include <array>
#include <vector>

namespace marvolt::backend {

class LudoGame {
public:
    static constexpr int lives = 3;
    enum class Phase { Roll, Move, Over };

    struct Seat {
        bool taken = false;
        bool left = false;
        /// 1 for the first to finish; 0 while it plays, and for one that left.
        int rank = 0;
        int life = lives;
        std::vector<int> tokens;

        bool playing() const { return taken && !left && rank == 0; }
    };

    struct TokenId {
        int seat = 0;
        int token = 0;
    };

    LudoGame(const std::vector<int>& takenSeats, int tokensPerSeat, int firstTurn);

    // Each of these ends with the game waiting for the next roll or move, or over.

    /// Only in the roll phase. Gives the turn's dice with this one, even when none of them can be used.
    std::vector<int> roll(int die);
    /// Only when `allows` it. Gives the token that was captured, if any.
    std::optional<TokenId> move(int token, int die);
    /// Costs the seat in turn a life, or its place when it has none left.
    void missTurn();
    void leave(int seat);

    /// Whether the seat in turn may make this move now.
    bool allows(int token, int die) const;

    Phase phase() const { return phase_; }
    int turn() const { return turn_; }
    const std::vector<int>& dice() const { return dice_; }
    const Seat& seat(int index) const { return seats_.at(index); }

private:
    std::optional<TokenId> capture(int index);
    void moveOrEndTurn();
    void passTurn();
    bool endIfDecided();
    int nextRank() const;

    std::array<Seat, rules::seatCount> seats_;
    Phase phase_ = Phase::Roll;
    int turn_;
    std::vector<int> dice_;
    int extraTurns_ = 0;
};

} // namespace marvolt::backend
