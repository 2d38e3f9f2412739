// The state of a match on one client: the sides, the turn, the lives, the pawns and the outcome.
//
// The turn and the outcome change only when the room says so. Both clients hear the room in the same order,
// and so they agree even when both write at once.
#pragma once

#include "snakes/board/PlayerController.h"
#include "snakes/match/GameState.h"
#include "snakes/match/PlayerType.h"

#include <optional>

namespace marvolt::snakes {

class PlayerManager : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakesMatchState)
    Q_PROPERTY(QList<QObject*> pawns READ pawnModels CONSTANT)
    Q_PROPERTY(int mySeat READ mySeat CONSTANT)
    /// Shown for as long as the confetti over the last cell flies.
    MARVOLT_WIDGET(marvolt::Panel, homeParticle)

public:
    using Pawn = SnakLadder::PlayerController;
    using Pawns = std::vector<Pawn*>;

    /// By `TokenType`, in the tray below the board.
    static constexpr std::array<QPointF, 4> startPositions{{{286, 570}, {346, 570}, {406, 570}, {466, 570}}};

    explicit PlayerManager(MatchScene& match);
    /// Creates the local pawns, and writes the lives.
    void begin();

    int mySeat() const { return static_cast<int>(me); }
    QList<QObject*> pawnModels() { return modelsOf(pawns); }
    bool IsMe(PlayerType type) const { return type == me; }
    bool IsMyTurn() const { return me == currentPlayerTurn; }
    PlayerType GetMe() const { return me; }
    PlayerType GetOpponent() const { return otherSide(me); }

    // The local pawns and the die.
    bool BothLocked() const;
    bool CanAnyTokenMove(int number) const { return !movable(number).empty(); }
    bool CanOnlyOneTokenMove(int number) const { return movable(number).size() == 1; }
    Pawn* OnlyPlayerWhocanMove(int number) const;
    void UpdateTurnStatus(int number);
    void ResetPlayerState();

    // Who stands on a cell.
    Pawns GetOpponents(int cell) const { return standingOn(cell, opponents); }
    Pawns GetSelfs(int cell) const { return standingOn(cell, players); }
    int GetOpponentCount(int cell) const { return static_cast<int>(GetOpponents(cell).size()); }
    int GetSelfCount(int cell) const { return static_cast<int>(GetSelfs(cell).size()); }
    /// The other player's pawn, when exactly one stands there.
    Pawn* IsCuttingToken(int cell) const;
    /// These give the slots of the other player's pawns.
    std::optional<std::pair<int, int>> IsOpponentAvailableWith2Tokens(int cell) const;
    std::optional<int> IsOpponentAvailableWith1Token(int cell) const;

    // What a move shows on both boards.
    void NotifyToUpdatePosition(int cell);
    void UpdateCell(int cell);
    void OnLadderStart(const BoardCell& ladder);
    void OnLadderEnd(const BoardCell& ladder);
    void OnSnakeStart(const BoardCell& snake) { OnLadderStart(snake); }
    void OnSnakeEnd(const BoardCell& snake) { OnLadderEnd(snake); }
    void StartSndAnimation(int cell);
    void StopSnLAnimation(int cell);
    void playHomeParticle();

    // The turn.
    void StopTimer();
    void IncreaseTimer();
    void NoChangeTurn();
    void OnTurnCompleted(PlayerType last);
    /// Whether the room's word, now heard, that this side's turn is over can be about the turn under way:
    /// its writer knew of this turn, and that side has thrown in it or its time is nearly up. A time-out
    /// that a slow line brings after a whole further turn is about an earlier one.
    bool isAboutThisTurn(PlayerType side) const;
    /// Whether the room's word, now heard, that this side's turn has run out stands: it is about the turn
    /// under way, and its writer had heard the last "stop_timer" or "restart_timer" of the turn. A clock that
    /// ran out on a slow line after the room had taken in the mover's tap or draw ran out on nothing.
    bool timeOutStands(PlayerType side) const;
    /// Whether the room's word, now heard, about this side's turn comes from the client of the other side.
    bool isFromTheOtherSide(PlayerType side) const { return rooms_.isOwnNews() != IsMe(side); }
    /// The room's word from the other side that this side's turn has run out, now heard.
    void onTimeOutOf(PlayerType side);
    /// The room has taken in a "stop_timer" or "restart_timer", now heard.
    void onWordOfTurn();
    /// The local side writes a "stop_timer" or "restart_timer".
    void sendsWordOfTurn() { ++wordsOnTheWay_; }
    Routine GameLostWithMissChance();

    // The lives. The forms without an underscore also withdraw the offered pawns.
    void UpdateMyLives(int lives);
    void UpdateOpponentLives(int lives);
    void _UpdateMyLives(int lives) { EventOnLiveDecreased.raise(lives); }
    void _UpdateOpponentLives(int lives) { EventOnOpponentLiveDecreased.raise(lives); }

    // The end.
    /// Gives the match its outcome and stops play; false when it has one already.
    bool decide(bool won);
    void GameEnded(PlayerType loser);
    void Rematch(PlayerType asker, const QString& code);
    void _cancelInvokeRepeating() { checkPlayer.stop(); }

    void UpdateMyIndex(int index) { app_.service<GameState>().setMyIndex(index); }
    int GetMyIndex() { return app_.service<GameState>().MyIndex(); }

    const PlayerType me;
    const QString myUserId;
    PlayerType currentPlayerTurn = PlayerType::Player1;
    /// Goes up whenever what was begun in a turn no longer counts.
    int turnNumber = 0;
    /// The die has been thrown in the turn under way.
    bool thrownInTurn = false;
    int totalLive = fullLives;
    int opponentLive = fullLives;
    /// The local pawns that are home.
    int winToken = 0;
    /// Nothing until the match is decided.
    std::optional<bool> hasWon;
    /// The code of a rematch that the opponent asked for first.
    QString rematchRoomCode;

    /// By `TokenType`. Each stays hidden until its owner has created it.
    std::deque<Pawn> pawns;
    Pawns players;
    Pawns opponents;

    Event<> opponentAppeared;
    Event<int> EventOnLiveDecreased;
    Event<int> EventOnOpponentLiveDecreased;
    /// With the side whose turn has ended.
    Event<PlayerType> EventOnTurnCompleted;
    Event<> EventOnNoTurnChanged;
    /// With whether the local side has lost.
    Event<bool> EventOnGameEnded;
    Event<QString> EventOnRematch;
    Event<> rematchProposed;

    // What the pawns raise. The flags tell whether the pawn is a local one.
    Event<Pawn*> EventOnPlayerClicked;
    Event<bool> EventGameCompleted;
    Event<bool> EventMovementCompleted;

private:
    static Pawns standingOn(int cell, const Pawns& candidates);
    Pawns movable(int number) const;
    void onSpawned(const RoomService::Spawn& spawn);
    void EventOnTurnTimerEnd();
    void timeOutMyself();
    void timeOutOpponent();
    void abandonTurn();
    void resetUnlessChoosing();
    void setLives();

    MatchScene& match_;
    RoutineHandle checkPlayer;
    /// The number of the last "stop_timer" or "restart_timer" of the turn under way that the room has taken
    /// in.
    std::optional<int> lastWordOfTurn_;
    /// What the local side has written to stop or restart the clock of its turn that has not yet come back.
    int wordsOnTheWay_ = 0;
};

} // namespace marvolt::snakes
