/*
 * Keeps the slots of a cell filled and lays the pawns in them out. The constructor puts the slot
 * points a quarter cell from the centre on both axes. A pawn enters through occupy(), which only
 * books the slot; the caller then picks the layout, which moves and scales the pawns through
 * standAt(). RemoveTokenAt() only clears the slot, so the pawn that leaves has to ask for a new
 * layout itself.
 */
#include "snakes/board/BoardCell.h"

#include "snakes/board/PlayerController.h"

namespace marvolt::snakes {
namespace {

/// A quarter of a cell.
constexpr double offset = Board::cellSize / 4;

} // namespace

BoardCell::BoardCell(int index, QPointF position)
    : index(index),
      position(position),
      tokens{position + QPointF(offset, offset), position + QPointF(-offset, offset),
             position + QPointF(offset, -offset), position + QPointF(-offset, -offset)} {}

BoardCell::Pawn* BoardCell::RemoveTokenAt(int slot) {
    // Clearing an empty slot leaves the count alone, but -1 makes at() throw.
    if (std::exchange(tokenPos.at(slot), nullptr)) --tokenCount;
    return firstToken();
}

int BoardCell::UpdateTokens(Pawn& token) {
    const int slot = occupy(token);
    UpdateAllTokenScale();
    return slot;
}

int BoardCell::UpdateTokensWithOpponent(Pawn& token, int ii, int jj) {
    const int slot = occupy(token, ii, jj);
    UpdateMultiple();
    return slot;
}

void BoardCell::UpdateAllTokenScale() {
    // An empty cell goes this way too, where the loop finds nobody; below, firstToken() cannot be
    // null.
    if (tokenCount != 1) return UpdateMultiple();
    firstToken()->standAt(position, Pawn::Size::Single);
}

void BoardCell::UpdateMultiple() {
    for (int slot = 0; slot < slotCount; ++slot) {
        if (tokenPos[slot]) tokenPos[slot]->standAt(tokens[slot], Pawn::Size::Multiple);
    }
}

void BoardCell::UpdateAllTokenScaleEqually() {
    UpdateMultiple();
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!tokenPos[slot]) continue;
        tokenPos[slot]->callOther("SetPosition", Json::array({tokens[slot].x(), tokens[slot].y()}));
    }
}

int BoardCell::occupy(Pawn& token, int avoided, int alsoAvoided) {
    // With slot 0 taken and 1 avoided the pawn gets 2. If no slot is left the search ends at 4,
    // which wraps to 0, and replacing a pawn there does not raise the count.
    int slot = 0;
    while (slot < slotCount && (tokenPos[slot] || slot == avoided || slot == alsoAvoided)) ++slot;
    slot %= slotCount;
    if (!std::exchange(tokenPos[slot], &token)) ++tokenCount;
    return slot;
}

BoardCell::Pawn* BoardCell::firstToken() const {
    const auto found = std::ranges::find_if(tokenPos, [](const Pawn* token) { return token != nullptr; });
    return found == tokenPos.end() ? nullptr : *found;
}

void SetTokenInChild::SetTokens(const std::vector<Node*>& children) const {
    if (children.size() > TwoToken.size()) return;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Template& place = children.size() == 1 ? OneToken : TwoToken[i];
        children[i]->setPosition(place.position);
        children[i]->setScale(place.scale);
    }
}

} // namespace marvolt::snakes
