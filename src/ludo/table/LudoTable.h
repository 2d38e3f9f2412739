// What the offline table and both online tables have in common: the board, the seats and their panels, the
// dice held, the value chooser, the exits and the results screen. `LudoTableView` draws it.
#pragma once

#include "engine/Scenes.h"
#include "ludo/TurnTimer.h"
#include "ludo/results/WinLossScreen.h"
#include "ludo/seats/PlayerImage.h"
#include "ludo/table/DiceRoller.h"
#include "ludo/table/Referee.h"
#include "ludo/table/TokenMover.h"
#include "ludo/table/ValueChooser.h"

namespace marvolt {

class App;

class LudoTable : public Scene {
    Q_OBJECT
    MARVOLT_MODEL(LudoTable)
    // Both by place.
    Q_PROPERTY(QList<QObject*> seats READ seatModels CONSTANT)
    Q_PROPERTY(QList<QObject*> panels READ panelModels CONSTANT)
    Q_PROPERTY(double boardSide READ boardSide CONSTANT)
    /// The board's picture. Its rotation is counter-clockwise.
    MARVOLT_WIDGET(marvolt::Node, GameBoard)
    MARVOLT_WIDGET(marvolt::Panel, ExitUI)
    MARVOLT_WIDGET(marvolt::Button, SkipButton)
    MARVOLT_EXPOSE(marvolt::ValueChooser, chooser)
    MARVOLT_EXPOSE(marvolt::WinLossScreen, results)

public:
    static constexpr int MAXLIFE = 3;

    LudoTable(App& app, const QString& view, int tokensPerSeat);

    /// Gives place 0 this colour and the other places the next ones, and turns the board to match.
    void SetColors(int localColour);
    /// Puts this seat at place 0 and numbers the others from there.
    void SetMySeat(int localSeat);
    /// Hides the tokens of seats 1 and 3, unless four play.
    void SetPlayer();

    /// The dice button of seat `index - 1` was tapped.
    virtual void DiceThrow(int index) = 0;
    /// The token with this number was tapped while it was active.
    virtual void Action_MovePlayer(int index) = 0;
    virtual void Action_DButton_Move(int values) = 0;
    virtual void Action_Skip() = 0;

    Q_INVOKABLE void Action_Open_Exit();
    Q_INVOKABLE void Action_Close_Exit();
    Q_INVOKABLE virtual void Action_Exit_Yes();
    /// Leaves without asking.
    Q_INVOKABLE virtual void Action_Back();

    int GiveDiceVal();
    /// The one value held that opens the yard; -1 when there is none, or both a 6 and a 1.
    int GetSixOrOne() const;
    /// Hides one of the seat's chips with this face.
    void CloseReminingDice(int values, int playerid) { UIPlayer[playerid].hideChip(values); }
    /// The numbers of the seat's tokens that can walk with one of the dice held.
    std::vector<int> movableTokens(int seat) const;

    static Routine WaitForOnFrame(std::function<void()> action);
    /// Takes as long as a move of that many seconds, and moves nothing.
    static Routine MovePlayerOnPath(Node& gob, std::vector<Node*> paths, Seconds totalsec);

    QList<QObject*> seatModels() { return Game.models(); }
    QList<QObject*> panelModels() { return UIPlayer.models(); }
    static double boardSide() { return layout::boardSide; }

    App& app;
    SharedTrack track;
    SeatList<GameElements> Game;
    SeatList<PlayerUI> UIPlayer{this};
    /// By place, whichever seat sits there.
    std::array<PlayerImage, rules::seatCount> playerImages;
    TurnTimer turnTimer;
    TokenMover mover{*this};
    DiceRoller roller{*this};
    Referee referee{*this};
    ValueChooser chooser{this};
    WinLossScreen results;

    int MYCOLORID = 0;
    int LOCALPLAYERID = 0;
    int CurrentTurn = 0;
    /// The dice rolled in this turn and not yet used, in roll order.
    std::vector<int> DiceArray;
    /// The last roll while the seat is still rolling, and 0 after that.
    int DiceValue = 0;
    /// Extra turns earned and not yet taken.
    int SpecialMove = 0;
    bool MoveInProgress = false;
    /// The number of the token that was tapped last.
    int UIActivatedPlayer = 0;
    /// While this is set, every roll made on this device gives `ExpactedDice`.
    bool TestingDice = false;
    int ExpactedDice = 1;
};

} // namespace marvolt
