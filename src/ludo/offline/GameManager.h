// The offline Ludo table: a whole game on one device, against the computer or by pass-and-play. This class
// sets the table up and passes the turn round; what happens within a turn is up to `person` and `computer`.
#pragma once

#include "ludo/hint/HintManager.h"
#include "ludo/offline/ComputerPlayer.h"
#include "ludo/offline/PersonPlayer.h"
#include "ludo/offline/TurnActions.h"
#include "ludo/table/LudoTable.h"

namespace marvolt {

class GameManager : public LudoTable {
    Q_OBJECT
    MARVOLT_MODEL(OfflineGameManager)
    MARVOLT_WIDGET(marvolt::Text, txtMode)
    MARVOLT_WIDGET(marvolt::Text, txtTurn)
    MARVOLT_EXPOSE(marvolt::HintManager, hint)

public:
    explicit GameManager(App& app);
    void begin() override;

    void DiceThrow(int index) override;
    void Action_MovePlayer(int index) override { person.tapToken(index); }
    void Action_DButton_Move(int values) override { person.tapValue(values); }
    /// Gives up the turn, at the cost of a life.
    void Action_Skip() override;

    /// Ends the current turn and starts the next, unless the game is over.
    void GetActiveTurn();
    /// True once the game is over; the table is then at rest.
    bool WinCheck();
    /// Makes this the one thing that is going on in the turn: a roll, a move or the computer's play.
    void act(Routine action) { restart(action_, std::move(action)); }

    HintManager hint{this, Game};
    TurnActions actions{*this};
    PersonPlayer person{*this};
    ComputerPlayer computer{*this};
    /// The rolls made in this turn.
    int DICECOUNTER = 0;

private:
    Routine setUp();
    void namePlayers();
    bool isSeated(int seat) const { return referee.fourSeats() || seat % 2 == 0; }
    bool isComputer(int seat) const;
    int NexTurn();
    void showTurn(std::optional<int> seat);
    Routine Timer(int id);
    void forfeitTurn();

    RoutineHandle countdown_;
    RoutineHandle action_;
    /// The countdown has run out and waits for the roll or the walk under way.
    bool turnRanOut_ = false;
};

} // namespace marvolt
