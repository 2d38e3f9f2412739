/*
 * Judges captures, safe cells, lives and the end of the game from the state of the table, and
 * writes its rulings back there. Putting a seat out does not end the game by itself; that takes a
 * call of `WinCheck`. `Winner` grows in finishing order, so its size right after an entry is that
 * seat's rank.
 */
#include "ludo/table/Referee.h"

#include "ludo/table/LudoTable.h"
#include "ludo_rules/Choices.h"
#include "shell/App.h"

namespace marvolt {

bool Referee::fourSeats() const {
    return table_.app.handOver.NoOfPlayer == rules::seatCount;
}

bool Referee::isPlaying(int seat) const {
    return table_.Game[seat].ISAvailable && !table_.Game[seat].ISWin;
}

int Referee::RemoveIndex(const GridElement& Path, int expact_player) {
    // The ids keep the order of `Players`, so the position found among them is also valid in the
    // cell.
    std::vector<int> seats(Path.Players.size());
    std::ranges::transform(Path.Players, seats.begin(), &Player_Ludo::PlayerID);
    return rules::loneOpponent(seats, expact_player).value_or(-1);
}

bool Referee::IsCanKill(int playerid, const GridElement& Way) {
    return !Way.CheckPoint && RemoveIndex(Way, playerid) >= 0;
}

bool Referee::ISAtCheckPoint(int id) {
    return id >= 0 && rules::isSafe(id);
}

bool Referee::ISSafe(int id) const {
    // Index 0 falls through to the test of the occupants. The index is looked up on the path of
    // the seat in turn, and an empty cell counts as safe.
    if (id != 0 && rules::isSafe(id)) return true;
    const auto& tokens = table_.Game[table_.CurrentTurn].Way.at(id)->Players;
    return tokens.empty() || tokens.front()->PlayerID() != table_.CurrentTurn;
}

void Referee::chargeMissedTurn(int seat) {
    GameElements& elements = table_.Game[seat];
    // The test comes before the decrement: from 3 lives, three misses lead to 0 and the fourth
    // puts the seat out.
    if (elements.Life > 0) return table_.UIPlayer[seat].SetLife(--elements.Life);

    elements.ISAvailable = false;
    elements.setTokensVisible(false);
    // Hiding a token does not take it out of its cell's list; without the lift it would still
    // count as an occupant.
    for (Player_Ludo& token : elements.Player) table_.mover.lift(token);
    table_.UIPlayer[seat].LeftImage.show();
}

int Referee::LeftCount() const {
    const auto isOut = [this](int seat) {
        return !table_.Game[seat].ISAvailable && !table_.Game[seat].ISWin;
    };
    if (fourSeats()) return static_cast<int>(std::ranges::count_if(allSeats, isOut));
    return isOut(0) || isOut(2) ? 1 : 0;
}

bool Referee::WinCheck() {
    for (const int seat : allSeats) {
        // Once set, `gameOver_` stays set, so a later call returns true without showing the
        // results again.
        if (gameOver_) break;
        if (table_.Game[seat].allHome() && !table_.Game[seat].ISWin) rank(seat);
        gameOver_ = settleEnding();
        if (gameOver_) table_.results.ShowLocalWinnerLosser(Winner, table_.LOCALPLAYERID, table_.UIPlayer, 2);
    }
    return gameOver_;
}

void Referee::rank(int seat) {
    table_.Game[seat].ISWin = true;
    Winner.push_back(seat);
    table_.app.log.write("Winner " + QString::number(seat));
    table_.UIPlayer[seat].showRank(static_cast<int>(Winner.size()));
    table_.SpecialMove = 0;
    if (table_.DiceValue == 6) table_.DiceValue = 0;
}

bool Referee::settleEnding() {
    const int rivals = fourSeats() ? 3 : 1;
    const int finished = static_cast<int>(Winner.size());
    if (finished == rivals || (finished == 1 && LeftCount() == 2)) return true;

    // With four seats and three of them out, the one still playing joins `Winner` directly. It
    // does not pass through `rank`, so its `ISWin` stays false.
    if (LeftCount() == rivals) {
        std::ranges::copy_if(allSeats, std::back_inserter(Winner),
                             [this](int seat) { return isPlaying(seat); });
        return true;
    }
    return std::ranges::none_of(allSeats, [this](int seat) { return isPlaying(seat); });
}

} // namespace marvolt
