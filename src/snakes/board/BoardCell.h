// One cell of the board, and the pawns of this client that stand on it. The other player's pawns are in that
// player's own tables.
#pragma once

#include "engine/Widgets.h"

#include <array>

namespace marvolt::snakes {

class SnakeAndLadderController;
namespace SnakLadder {
class PlayerController;
}

class BoardCell {
public:
    using Pawn = SnakLadder::PlayerController;
    static constexpr int slotCount = 4;

    BoardCell(int index, QPointF position);

    /// Gives the first pawn that is left on the cell, if any.
    Pawn* RemoveTokenAt(int slot);
    /// These give the slot that the pawn has taken.
    int UpdateTokens(Pawn& token);
    int UpdateTokensForFirstBox(Pawn& token) { return UpdateTokens(token); }
    /// Keeps clear of the slots `ii` and `jj`, in which the other player's pawns stand.
    int UpdateTokensWithOpponent(Pawn& token, int ii, int jj);

    /// A pawn that is alone stands large in the middle; several stand small in their slots.
    void UpdateAllTokenScale();
    /// Small and in their slots however few they are, as beside a pawn of the other player.
    void UpdateMultiple();
    /// The same, and it also tells the other client each slot's position.
    void UpdateAllTokenScaleEqually();

    const int index;
    const QPointF position;
    bool hasLadder = false;
    bool hasSnake = false;
    /// The top of the ladder or the tail of the snake.
    BoardCell* ladderEndPosition = nullptr;
    SnakeAndLadderController* snlObject = nullptr;

    int tokenCount = 0;
    /// Where the slots are, and who stands in them.
    const std::array<QPointF, slotCount> tokens;
    std::array<Pawn*, slotCount> tokenPos = {};

private:
    int occupy(Pawn& token, int avoided = -1, int alsoAvoided = -1);
    Pawn* firstToken() const;
};

/// Lays out the one or two things on a cell after templates.
struct SetTokenInChild {
    struct Template {
        QPointF position;
        double scale = 1;
    };

    void SetTokens(const std::vector<Node*>& children) const;

    Template OneToken;
    std::array<Template, 2> TwoToken;
};

} // namespace marvolt::snakes
