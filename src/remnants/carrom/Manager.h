// The two strikers of a carrom match in the room service, and whose turn it is.
#pragma once

#include "remnants/carrom/ScoreManager.h"
#include "snakes/match/TurnClock.h"

namespace marvolt::remnants::carrom {

enum class NetworkPlayerType { player1 = 1, player2 = 2 };

/// A striker as a networked object. It streams nothing.
class PlayerController : public SceneObject {
public:
    PlayerController(int object, const QVector3D& position) : SceneObject("Striker Variant"), object(object) {
        localPosition = position;
    }

    const int object;
};

class Manager : public snakes::SnakesBehaviour {
public:
    /// The pieces are children of `board`.
    Manager(App& app, snakes::SnL::TurnTimer& turnTimer, ScoreManager& score, const SceneObject& board);

    /// Makes the local striker: the master's is player 1.
    void begin();
    /// Also hands the master role to the other member.
    void ChangeTurn();
    void OnPiecePot(const Piece& piece, int playerID) { score_.UpdateScore(piece, playerID); }
    void Foul(SceneObject* player) { OnFoul.raise(player); }
    /// Running out of time costs nothing.
    void OnTurnTimerEnd() {}

    NetworkPlayerType getActivePlayerEnum() const {
        return whosTurn == 1 ? NetworkPlayerType::player1 : NetworkPlayerType::player2;
    }
    QString getActiveTurn() const { return QString::number(whosTurn); }
    int getActivePlayerID() const { return whosTurn; }
    PlayerController* getActivePlayer() const { return (whosTurn == 1 ? player1 : player2).get(); }
    static int GettotalPieces() { return ScoreManager::piecesToWin; }
    static QString getActivePlayerPieceColor() { return {}; }
    static bool IsMyTurn() { return false; }

    snakes::SnL::TurnTimer& mTurnTimer;
    const QString strikerPrefab = "Striker Variant";
    QVector3D spawn01{0, -3, 0};
    QVector3D spawn02{0, 3, 0};
    std::unique_ptr<PlayerController> player1;
    std::unique_ptr<PlayerController> player2;
    PlayerController* localPlayer = nullptr;
    int whosTurn = 1;
    std::vector<Piece*> pieces;

    Event<> ChangeTurnEvent;
    Event<SceneObject*> OnFoul;

private:
    PlayerController& placeStriker(int object, bool isPlayer1);

    ScoreManager& score_;
};

} // namespace marvolt::remnants::carrom
