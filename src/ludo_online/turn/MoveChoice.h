// The local player's move: made by the table where there is nothing to choose, and otherwise offered for a
// tap. A token walks only once the server has acknowledged the move.
#pragma once

#include "ludo/board/GameElements.h"

namespace marvolt {

class OnlineTable;

class MoveChoice {
public:
    explicit MoveChoice(OnlineTable& table) : table_(table) {}

    /// The server asks for a move with the pending dice.
    void begin();
    /// Ends the choice, and takes back the pulsing tokens and the value popup.
    void withdraw();

    void Action_MovePlayer(int index);
    void Action_DButton_Move(int values);

private:
    Routine LocalMoveProcess();
    Routine catchUp();
    Routine SkipCheck();
    bool isOffered(int number) const;
    void playByItself(int number, int die);
    /// `doActionOnSuccess` runs on the acknowledgement, unless the server has moved the turn on before it.
    void DoAutoMoveAfterCallback(int number, int die, std::function<void()> doActionOnSuccess = {});
    Routine report(int number, int die, std::function<void()> doActionOnSuccess);
    GameElements& seat() const;

    OnlineTable& table_;
    RoutineHandle choosing_;
    RoutineHandle lastReport_;
    int reportsSent_ = 0;
    /// The turn version in which the last choice began.
    int begunIn_ = -1;
};

} // namespace marvolt
