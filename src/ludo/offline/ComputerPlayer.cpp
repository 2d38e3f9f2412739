/*
 * Plays a computer seat's turn as one chain of routines: it rolls while sixes come, spends the
 * dice in DiceArray one at a time on the moves that computerChoice picks, and hands on through
 * GetActiveTurn.
 */
#include "ludo/offline/ComputerPlayer.h"

#include "ludo/offline/GameManager.h"
#include "ludo_rules/Choices.h"
#include "shell/App.h"

namespace marvolt {

Routine ComputerPlayer::AIDICEMove(int id) {
    co_await seconds(2);
    table_.DiceArray.clear();
    table_.DiceValue = 0;
    table_.DICECOUNTER = 0;
    co_await seconds(0.5);

    while (co_await table_.actions.roll() == 6) {
        // Tested only after a six, so a last permitted roll of another number is kept and played.
        if (table_.DICECOUNTER == TurnActions::mostRolls) {
            table_.app.sound.PlayYouMissIt();
            co_await seconds(1);
            co_return table_.actions.loseTurn();
        }
        if (table_.DICECOUNTER == 2) table_.app.sound.Play6Dice1();
        co_await seconds(0.5);
    }
    table_.DiceValue = 0;
    co_await seconds(1.5);
    co_await AITAKETURN(id);
}

Routine ComputerPlayer::AITAKETURN(int index) {
    const GameElements& seat = table_.Game[index];
    const auto capturesAt = [&seat, index](int landing) {
        return Referee::IsCanKill(index, *seat.Way.at(landing));
    };
    do {
        const auto choice = rules::computerChoice(seat.indexes(), table_.DiceArray, capturesAt);
        // With no move to make, the front die is spent unused, so the loop can go on to the
        // others. DiceArray has to hold at least one die on entry.
        table_.actions.spend(choice ? choice->die : table_.DiceArray.front());
        if (choice) co_await AIMovePlayer(choice->token, choice->die);
        // A finished game leaves without a hand-over, as no seat is to follow.
        if (table_.WinCheck()) co_return;
    } while (table_.actions.canMove());

    table_.DiceArray.clear();
    table_.GetActiveTurn();
}

Routine ComputerPlayer::AIMovePlayer(int index, int dvalue) {
    Player_Ludo& token = table_.Game[table_.CurrentTurn].Player.at(index);
    // Coming out of the yard uses up the whole die; its value adds no steps.
    if (token.IsActive)
        co_await table_.actions.advance(token, token.Index, token.Index + dvalue, {.scale = 0.75});
    else
        co_await table_.actions.leaveYard(token, 1);
}

} // namespace marvolt
