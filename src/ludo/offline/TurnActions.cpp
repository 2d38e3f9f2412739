/*
 * Changes the dice and tokens of the seat in turn and waits for the animations. A roll adds to
 * DiceArray, spend takes one value out, and canMove asks the table whether the rest allow a move.
 * MoveInProgress stays set for the length of a move, including a capture or a homecoming.
 */
#include "ludo/offline/TurnActions.h"

#include "ludo/offline/GameManager.h"
#include "shell/App.h"

namespace marvolt {

Task<int> TurnActions::roll() {
    const int seat = table_.CurrentTurn;
    const int face = table_.GiveDiceVal();
    table_.DiceValue = face;
    table_.DiceArray.push_back(face);

    table_.roller.punch(seat, 0.75);
    co_await table_.roller.tumble(seat, face, yieldDelay);
    // The first roll fills chip 0 and leaves the count at 1.
    table_.UIPlayer[seat].showChip(table_.DICECOUNTER++, face);
    co_return face;
}

void TurnActions::spend(int die) {
    std::vector<int>& dice = table_.DiceArray;
    // Erases one die only: spending a 6 from 6, 6, 4 leaves 6, 4.
    if (const auto held = std::ranges::find(dice, die); held != dice.end()) dice.erase(held);
    table_.CloseReminingDice(die, table_.CurrentTurn);
}

void TurnActions::loseTurn() {
    table_.DiceArray.clear();
    table_.DiceValue = 0;
    // Has to come before GetActiveTurn, which may change CurrentTurn.
    table_.UIPlayer[table_.CurrentTurn].hideChips();
    table_.GetActiveTurn();
}

bool TurnActions::canMove() const {
    return !table_.movableTokens(table_.CurrentTurn).empty();
}

Routine TurnActions::leaveYard(Player_Ludo& token, Seconds duration) {
    table_.MoveInProgress = true;
    co_await table_.mover.leaveYard(token, duration);
    co_await seconds(0.1);
    table_.MoveInProgress = false;
}

Routine TurnActions::advance(Player_Ludo& token, int from, int to, RetreatPace retreat) {
    table_.MoveInProgress = true;
    // Index holds the destination from here on, so walk needs the start passed in `from`.
    token.Index = to;
    co_await table_.mover.walk(token, from, to);

    const GridElement& cell = *token.cell();
    if (Referee::IsCanKill(token.PlayerID(), cell)) {
        Player_Ludo& victim = *cell.Players.at(Referee::RemoveIndex(cell, token.PlayerID()));
        co_await table_.mover.sendBack(victim, retreat);
        ++table_.SpecialMove;
    }
    if (to == rules::home) {
        table_.mover.celebrateHome(token);
        ++table_.SpecialMove;
        co_await seconds(1);
        table_.app.sound.Play6Dice1();
    }
    table_.MoveInProgress = false;
}

} // namespace marvolt
