// Who sits where, in which colour, and which seats are in play. The local player is always drawn at the
// bottom, while every list goes by the server's seat numbers.
#pragma once

#include "ludo/board/TokenData.h"
#include "wire/Json.h"

#include <span>

namespace marvolt {

class OnlineTable;

class Seating {
public:
    explicit Seating(OnlineTable& table) : table_(table) {}

    /// The bare board, which is what there is to see until the server has answered.
    void layEmptyTable();

    void SetColors();
    void SetMySeat();
    /// Tokens, lives, seats and badges from the joined table record.
    void InBetWeen();
    /// Tokens from the token list of this message.
    void SetTokens(const Json& node);

    void bringIntoPlay(int seat);
    /// Hides the seat's panel and die, and clears its tokens off the board.
    void takeOutOfPlay(int seat);
    void markAsOut(int seat);
    void markAsFinished(int seat, int rank);

    std::vector<TokenData> tokensData;

private:
    bool isUsed(int seat) const;
    void place(int seat, std::span<const int> positions);
    void retire(int seat);

    OnlineTable& table_;
};

} // namespace marvolt
