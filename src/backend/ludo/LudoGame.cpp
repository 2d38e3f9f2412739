/*
 * Holds the state of one Ludo game and moves it between the phases Roll, Move and Over. A roll
 * collects dice until they can be played; each move uses up one die, may capture, and then either
 * goes on, grants another roll or passes the turn. The caller is expected to ask allows before
 * move, which does not repeat its checks. The game is over once fewer than two seats are still
 * playing.
 */
#include "backend/ludo/LudoGame.h"

#include "ludo_rules/Choices.h"

#include <algorithm>

namespace marvolt::backend {

LudoGame::LudoGame(const std::vector<int>& takenSeats, int tokensPerSeat, int firstTurn) : turn_(firstTurn) {
    for (Seat& seat : seats_) seat.tokens.assign(tokensPerSeat, rules::yard);
    for (const int seat : takenSeats) seats_.at(seat).taken = true;
}

std::vector<int> LudoGame::roll(int die) {
    constexpr std::size_t mostRolls = 3;
    dice_.push_back(die);
    // Copied before the turn can pass, which empties `dice_`. A 6 leaves the phase at Roll, so 6
    // then 3 gives two dice to play, while a third 6 in a row forfeits them all.
    std::vector<int> rolled = dice_;
    if (die != 6)
        moveOrEndTurn();
    else if (dice_.size() == mostRolls)
        passTurn();
    return rolled;
}

bool LudoGame::allows(int token, int die) const {
    const std::vector<int>& tokens = seats_[turn_].tokens;
    return phase_ == Phase::Move && token >= 0 && token < std::ssize(tokens) &&
           std::ranges::count(dice_, die) > 0 && rules::destination(tokens[token], die);
}

std::optional<LudoGame::TokenId> LudoGame::move(int token, int die) {
    Seat& mover = seats_[turn_];
    int& index = mover.tokens.at(token);
    // `index` refers to the token itself, so this line moves it, and capture below sees the board
    // after the move.
    index = rules::destination(index, die).value();
    // One die of that value goes, not all: playing a 6 from 6, 6, 2 leaves 6, 2.
    dice_.erase(std::ranges::find(dice_, die));

    const auto captured = capture(index);
    if (captured || index == rules::home) ++extraTurns_;

    if (std::ranges::count(mover.tokens, rules::home) < std::ssize(mover.tokens)) {
        moveOrEndTurn();
    } else {
        // A seat that has brought its last token home gets its rank and no further roll, even with
        // extra turns left; passTurn discards them.
        mover.rank = nextRank();
        if (!endIfDecided()) passTurn();
    }
    return captured;
}

std::optional<LudoGame::TokenId> LudoGame::capture(int index) {
    if (rules::isSafe(index)) return std::nullopt;
    // The two lists run in parallel: loneOpponent picks a position in `theirSeats`, and the same
    // position in `there` names the token. The mover's own token is among them, as it already
    // stands on the cell.
    std::vector<TokenId> there;
    std::vector<int> theirSeats;
    for (int seat = 0; seat < rules::seatCount; ++seat) {
        for (int token = 0; seats_[seat].playing() && token < std::ssize(seats_[seat].tokens); ++token) {
            if (rules::trackCell(seat, seats_[seat].tokens[token]) != rules::trackCell(turn_, index))
                continue;
            there.push_back({seat, token});
            theirSeats.push_back(seat);
        }
    }
    const auto victim = rules::loneOpponent(theirSeats, turn_);
    if (!victim) return std::nullopt;
    seats_[there[*victim].seat].tokens[there[*victim].token] = rules::yard;
    return there[*victim];
}

void LudoGame::missTurn() {
    // A seat with 2 lives left survives two missed turns and leaves the game at the third.
    if (seats_[turn_].life == 0) return leave(turn_);
    --seats_[turn_].life;
    passTurn();
}

void LudoGame::leave(int seat) {
    seats_.at(seat).left = true;
    if (phase_ != Phase::Over && !endIfDecided() && seat == turn_) passTurn();
}

void LudoGame::moveOrEndTurn() {
    phase_ = Phase::Move;
    // The turn goes on while a remaining die can move some token. Otherwise the unplayable dice
    // are discarded, and one extra turn, if earned, buys a new roll for the same seat.
    if (!rules::movableTokens(seats_[turn_].tokens, dice_).empty()) return;
    if (extraTurns_ == 0) return passTurn();
    --extraTurns_;
    dice_.clear();
    phase_ = Phase::Roll;
}

void LudoGame::passTurn() {
    extraTurns_ = 0;
    dice_.clear();
    phase_ = Phase::Roll;
    // This ends only if some seat is still playing, so after a seat has finished or left,
    // endIfDecided must be asked first.
    do {
        turn_ = (turn_ + 1) % rules::seatCount;
    } while (!seats_[turn_].playing());
}

bool LudoGame::endIfDecided() {
    if (std::ranges::count_if(seats_, &Seat::playing) > 1) return false;
    // The last seat still playing takes the next rank without finishing: after ranks 1 and 2 it
    // gets 3.
    if (const auto last = std::ranges::find_if(seats_, &Seat::playing); last != seats_.end())
        last->rank = nextRank();
    dice_.clear();
    phase_ = Phase::Over;
    return true;
}

int LudoGame::nextRank() const {
    return std::ranges::max(seats_, {}, &Seat::rank).rank + 1;
}

} // namespace marvolt::backend
