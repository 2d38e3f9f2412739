// The score of a carrom match. White pieces count for player 1 and black ones for player 2, whoever pots
// them.
#pragma once

#include "engine/Event.h"
#include "remnants/carrom/Piece.h"

namespace marvolt::remnants::carrom {

class ScoreManager {
public:
    static constexpr int scorePerPot = 5;
    static constexpr int piecesToWin = 6;

    void UpdateScore(const Piece& piece, int playerID);
    void AddScore(int playerID);
    /// Takes back what the piece had earned.
    void PieceBackonBoard(const Piece& piece);
    void FoulNoPot(int playerID) { DeductScore(playerID); }
    void DeductScore(int playerID) { take(playerID, scorePerPot); }
    void reduceScore(int playerID) { take(playerID, playerID == 1 ? 10 : scorePerPot); }
    int GetTotalPotted() const { return whitePotted + blackPotted; }
    /// A foul costs nothing by itself.
    void OnFoul(const SceneObject*) {}

    int PlayerOneScore = 0;
    int PlayerTwoScore = 0;
    int whitePotted = 0;
    int blackPotted = 0;

    Event<> ScoreUpdated;
    /// With the player who has potted every piece.
    Event<int> MatchOver;

private:
    void take(int playerID, int points);
};

} // namespace marvolt::remnants::carrom
