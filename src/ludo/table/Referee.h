// The rulings that a table can make by itself: captures, lives, ranks and the end of the game.
#pragma once

#include "ludo/board/GridElement.h"

namespace marvolt {

class LudoTable;

class Referee {
public:
    explicit Referee(LudoTable& table) : table_(table) {}

    /// With any other player count, seats 0 and 2 play.
    bool fourSeats() const;
    /// The seat is neither out nor finished.
    bool isPlaying(int seat) const;

    /// The position, in the cell's `Players`, of the token that this seat would capture there, or -1.
    static int RemoveIndex(const GridElement& Path, int expact_player);
    static bool IsCanKill(int playerid, const GridElement& Way);
    /// Whether this index of a path is a start cell, a star or past the shared track.
    static bool ISAtCheckPoint(int id);
    /// The same, but the start cell counts as any other: safe unless its first token is of the seat in turn.
    bool ISSafe(int id) const;

    /// Takes one of the seat's lives; a seat that has none left is put out.
    void chargeMissedTurn(int seat);
    /// The seats that are out of lives.
    int LeftCount() const;
    /// Ranks the seats that have finished. Once the game is over it shows the results, and is true.
    bool WinCheck();
    bool gameOver() const { return gameOver_; }

    /// The seats in finishing order.
    std::vector<int> Winner;

private:
    void rank(int seat);
    bool settleEnding();

    LudoTable& table_;
    bool gameOver_ = false;
};

} // namespace marvolt
