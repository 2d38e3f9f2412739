/*
 * Runs a person's turn as a chain of routines: a roll leads to evaluateMoves, which ends the turn,
 * plays a forced choice or offers tokens and leaves the rest to a tap. Taps and forced choices
 * meet in play, and after the move goOn looks at the dice still held or ends the turn. The seat in
 * turn and its dice live in the table, where these steps share them.
 */
#include "ludo/offline/PersonPlayer.h"

#include "ludo/offline/GameManager.h"
#include "ludo_rules/Choices.h"
#include "shell/App.h"

namespace marvolt {

Routine PersonPlayer::DiceAction(int index, bool CheckAgain) {
    if (!CheckAgain) {
        table_.Game[index].Dice.setInteractable(false);
        // roll has already counted itself, so a six on the first or second roll finds 1 or 2 here
        // and goes to GetActiveTurn without a move. On the third it finds 3 and costs the dice and
        // the turn.
        if (co_await table_.actions.roll() == 6) {
            if (table_.DICECOUNTER < TurnActions::mostRolls) co_return table_.GetActiveTurn();
            co_await seconds(2);
            co_return table_.actions.loseTurn();
        }
    }
    co_await evaluateMoves();
}

Routine PersonPlayer::evaluateMoves() {
    table_.DiceValue = 0;
    const std::vector<int> movable = table_.movableTokens(table_.CurrentTurn);
    if (movable.empty()) {
        if (table_.DiceArray.size() == 1) co_await seconds(1.5);
        table_.GetActiveTurn();
    } else if (const auto forced = rules::forcedChoice(seat().indexes(), table_.DiceArray)) {
        play(forced->token, forced->die);
    } else {
        offer(movable);
    }
}

void PersonPlayer::offer(const std::vector<int>& movable) {
    std::vector<int> indexes;
    for (const int number : movable) {
        seat().Player[number].ActiveMe();
        indexes.push_back(seat().Player[number].Index);
    }
    // The hint takes a single die value, so with several dice held the tokens are activated
    // without one.
    if (table_.DiceArray.size() > 1) return;
    table_.app.sound.PlayTokenTurn();
    table_.hint.ShowHint(table_.CurrentTurn, indexes, table_.DiceArray.front());
}

void PersonPlayer::withdrawOffer() {
    for (Player_Ludo& token : seat().Player) token.DeActiveMe();
    table_.chooser.close();
    table_.hint.ClearHint();
}

bool PersonPlayer::isOffered(int number) const {
    return number >= 0 && number < std::ssize(seat().Player) && seat().Player[number].interactable();
}

void PersonPlayer::tapToken(int number) {
    if (!isOffered(number)) return;
    table_.UIActivatedPlayer = number;
    const Player_Ludo& token = seat().Player[number];

    // A token in the yard skips the chooser when GetSixOrOne finds a die. That value comes back
    // through tapValue, which reads the token from UIActivatedPlayer.
    if (table_.DiceArray.size() == 1)
        play(number, table_.DiceArray.front());
    else if (token.IsActive || table_.GetSixOrOne() == -1)
        table_.chooser.open(token, table_.DiceArray);
    else
        table_.Action_DButton_Move(table_.GetSixOrOne());
}

void PersonPlayer::tapValue(int die) {
    const int number = table_.UIActivatedPlayer;
    const bool held = std::ranges::count(table_.DiceArray, die) > 0;
    if (held && isOffered(number) && seat().Player[number].IsWalk(die)) play(number, die);
}

void PersonPlayer::play(int number, int die) {
    withdrawOffer();
    // The die goes before the walk starts, so goOn later sees only what is left: of 6 and 4,
    // playing the 6 leaves the 4.
    table_.actions.spend(die);
    table_.act(MovePlayerAuto(number, die));
}

Routine PersonPlayer::MovePlayerAuto(int index, int dvalue) {
    Player_Ludo& token = seat().Player[index];
    // Index is passed by value because advance overwrites it: from 10 with a 4 the token goes to
    // 14.
    if (token.IsActive) co_return co_await MovePlayer(token, token.Index, dvalue);
    co_await table_.actions.leaveYard(token, 0.4);
    goOn();
}

Routine PersonPlayer::MovePlayer(Player_Ludo& obj, int Startid, int Value) {
    co_await table_.actions.advance(obj, Startid, Startid + Value);
    co_await seconds(0.25);
    if (!table_.WinCheck()) goOn();
}

void PersonPlayer::goOn() {
    if (table_.actions.canMove())
        table_.act(DiceAction(table_.CurrentTurn, true));
    else
        table_.GetActiveTurn();
}

GameElements& PersonPlayer::seat() const {
    return table_.Game[table_.CurrentTurn];
}

} // namespace marvolt
