// A pawn. Its owner alone moves it; the copy on the other client follows the owner's stream and calls.
#pragma once

#include "snakes/SnakesBehaviour.h"
#include "snakes/board/Board.h"
#include "snakes/board/PlayerGestureAnimationController.h"

namespace marvolt::snakes {

class MatchScene;

/// The first two are the pawns of `Player1`.
enum class TokenType { Token1 = 0, Token2 = 1, Token3 = 2, Token4 = 3 };

namespace SnakLadder {

class PlayerController : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakesPawnModel)
    MARVOLT_WIDGET(marvolt::Node, body)
    MARVOLT_WIDGET(marvolt::Image, gesture)
    Q_PROPERTY(int kind READ kind CONSTANT)
    Q_PROPERTY(QPointF startPosition READ startPosition CONSTANT)
    /// It takes taps: the die lets it move, and no pawn has been chosen yet.
    MARVOLT_PROPERTY(bool, offered, setOffered, false)
    MARVOLT_PROPERTY(bool, pulsing, setPulsing, false)
    MARVOLT_PROPERTY(int, sortingOrder, setSortingOrder, 5)
    /// The cell under its picture; -1 off the board.
    MARVOLT_PROPERTY(int, drawnCell, setDrawnCell, -1)

public:
    enum class Size { Single, Multiple };

    PlayerController(MatchScene& match, TokenType tokenType);

    /// Shows it at its start, as this networked object.
    void appear(int object, bool isMine);
    int kind() const { return static_cast<int>(tokenType); }
    QPointF startPosition() const;

    // The turn, on the owner's client.
    bool CanMove(int mNumber) const;
    void UpdateStatus(int diceNumber);
    Q_INVOKABLE void OnCustomMouseDown();
    void StartMove(int count);
    void ResetPlayer();
    /// Ends the pulse on this client alone.
    void stop();

    /// For its cell, which lays it out on both clients.
    void standAt(QPointF position, Size size);
    /// Puts it on a cell without a move.
    void SetCellDataForThis(int cellIndex);
    void mNoTurnChanged();
    void ChangeTurnCompleted();
    void TurnCompleted();

    void callAll(const QString& name, const Json& argument = {});
    void callOther(const QString& name, const Json& argument = {});

    const TokenType tokenType;
    /// The cell that it stands on or is walking to; -1 at its start.
    int cIndex = -1;
    /// Its slot on that cell; -1 while it stands in none.
    int posIndex = -1;
    /// It has left its start.
    bool isUnlocked = false;
    /// The die last offered to it.
    int number = 0;

private:
    using Face = SnakeLadderGestureType;

    // What it shows, and what the two copies tell each other.
    void onCall(const RoomService::Call& call);
    void onStream(const Json& values);
    void showFace(const QString& name, Face face) { callAll(name, static_cast<int>(face)); }
    void glide(QPointF to, Seconds duration);
    void setSize(Size size);
    void setLayer(int slot) { setSortingOrder(4 - slot); }
    void DeActiveMe();
    Routine pulse();

    // Its moves.
    Routine walk(std::vector<QPointF> points, Seconds perPoint);
    Routine move(std::vector<QPointF> points);
    Routine walkBack(std::vector<QPointF> points);
    void breakOffWalk();
    void leaveCell();
    void layOutCell();
    void arrive();
    void finishMove();
    void endShortcut();
    void MoveToZero();

    MatchScene& match_;
    int object_ = 0;
    bool isMine_ = false;
    BoardCell* lastCell = nullptr;
    /// The cell whose ladder or snake the present move uses.
    BoardCell* sndCell = nullptr;
    /// The turn in which the present move began.
    int moveTurn_ = 0;
    double currentscale = 0;
    QPointF destination_;
    PlayerGestureAnimationController gestureAnimationController{clock(), gesture};
    RoutineHandle pulse_;
    RoutineHandle move_;
    RoutineHandle walkBack_;
};

} // namespace SnakLadder
} // namespace marvolt::snakes
