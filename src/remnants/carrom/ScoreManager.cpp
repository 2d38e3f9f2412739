/*
 * Potting changes points and counts together, and PieceBackonBoard undoes both.
 */
#include "remnants/carrom/ScoreManager.h"

namespace marvolt::remnants::carrom {

// The color picks who scores. A playerID other than 1 or 2 adds nothing, yet ScoreUpdated is still
// raised.
void ScoreManager::UpdateScore(const Piece& piece, int playerID) {
    if (playerID == 1 || playerID == 2) {
        if (piece.color == "White") AddScore(1);
        if (piece.color == "Black") AddScore(2);
    }
    ScoreUpdated.raise();
}

void ScoreManager::AddScore(int playerID) {
    if (playerID == 1 || playerID == 2) {
        (playerID == 1 ? PlayerOneScore : PlayerTwoScore) += scorePerPot;
        ++(playerID == 1 ? whitePotted : blackPotted);
    }
    if (whitePotted == piecesToWin)
        MatchOver.raise(1);
    else if (blackPotted == piecesToWin)
        MatchOver.raise(2);
}

void ScoreManager::PieceBackonBoard(const Piece& piece) {
    const bool isWhite = piece.color == "White";
    // The count drops before take raises ScoreUpdated, so listeners see both new values.
    --(isWhite ? whitePotted : blackPotted);
    take(isWhite ? 1 : 2, scorePerPot);
}

void ScoreManager::take(int playerID, int points) {
    (playerID == 1 ? PlayerOneScore : PlayerTwoScore) -= points;
    ScoreUpdated.raise();
}

} // namespace marvolt::remnants::carrom
