// A person's turn at the offline table: rolling, and choosing a token and a die unless the choice is forced.
#pragma once

#include "ludo/board/GameElements.h"

namespace marvolt {

class GameManager;

class PersonPlayer {
public:
    explicit PersonPlayer(GameManager& table) : table_(table) {}

    /// Rolls for seat `index` and sees what can move; with `CheckAgain` it only looks at the dice still held.
    Routine DiceAction(int index, bool CheckAgain);
    void tapToken(int number);
    void tapValue(int die);
    /// Takes back the pulsing tokens, their hints and the value chooser.
    void withdrawOffer();

private:
    Routine evaluateMoves();
    void offer(const std::vector<int>& movable);
    bool isOffered(int number) const;
    void play(int number, int die);
    Routine MovePlayerAuto(int index, int dvalue);
    Routine MovePlayer(Player_Ludo& obj, int Startid, int Value);
    void goOn();
    GameElements& seat() const;

    GameManager& table_;
};

} // namespace marvolt
