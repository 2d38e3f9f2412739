// The pawns of a match, and what they ask of it. The turn and the end are in TurnFlow.cpp.
#include "snakes/match/PlayerManager.h"

#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {
namespace {

constexpr int pawnsASide = 2;

// Kinds are numbered side by side in pairs: side value 0 owns 0 and 1, side value 1 owns 2 and 3.
int firstKindOf(PlayerType side) {
    return static_cast<int>(side) * pawnsASide;
}

// The template also tells a pawn's side, and onSpawned() checks it against the kind.
QString templateOf(PlayerType side) {
    return side == PlayerType::Player1 ? "Player SnD" : "Player SnD Red";
}

} // namespace

PlayerManager::PlayerManager(MatchScene& match)
    : SnakesBehaviour(match.app),
      me(rooms_.isMaster() ? PlayerType::Player1 : PlayerType::Player2),
      myUserId(app_.defaults.MYUSERID.get()),
      match_(match) {
    // All four pawns exist from the start, indexed by kind. Appending to a deque does not move its
    // elements, so pointers to them stay valid.
    for (int kind = 0; kind < 2 * pawnsASide; ++kind) pawns.emplace_back(match, static_cast<TokenType>(kind));
    listen(rooms_.spawned, [this](const RoomService::Spawn& spawn) { onSpawned(spawn); });
    listen(match.timer.EventOnTurnTimerEnd, [this] { EventOnTurnTimerEnd(); });
}

void PlayerManager::begin() {
    checkPlayer = start(watchPresence());
    for (int i = 0; i < pawnsASide; ++i) {
        Pawn& pawn = pawns[firstKindOf(me) + i];
        // The kind travels with the spawn, and the other client uses it to find the matching pawn
        // in its own list.
        pawn.appear(rooms_.spawn(templateOf(me), Json::array({pawn.kind()})), true);
        players.push_back(&pawn);
    }
    setLives();
}

// Brings in a pawn that the other client has created. On the client with side value 0 the accepted
// kinds are 2 and 3, so its own spawns are passed over.
void PlayerManager::onSpawned(const RoomService::Spawn& spawn) {
    const int first = firstKindOf(GetOpponent());
    const auto kind = integerWithin(spawn.data.at(0), first, first + pawnsASide - 1);
    // A kind out of range, the wrong template or a pawn already on show is ignored. Without the
    // last test a repeated spawn would enter the same pawn twice and spoil the counts per cell.
    if (!kind || spawn.templateName != templateOf(GetOpponent()) || pawns[*kind].body.visible()) return;
    pawns[*kind].appear(spawn.object, false);
    opponents.push_back(&pawns[*kind]);
    // Raised for each accepted pawn. GameplayUI::open() goes on after the first.
    opponentAppeared.raise();
}

// Also true while there are no local pawns, so it means something only after begin().
bool PlayerManager::BothLocked() const {
    return std::ranges::none_of(players, &Pawn::isUnlocked);
}

// Filters a copy of the pointers, so players itself is untouched and its order is kept.
PlayerManager::Pawns PlayerManager::movable(int number) const {
    Pawns found = players;
    std::erase_if(found, [number](const Pawn* pawn) { return !pawn->CanMove(number); });
    return found;
}

// Gives the first pawn that can move, or null when none can. It does not check that there is just
// one; CanOnlyOneTokenMove() answers that.
PlayerManager::Pawn* PlayerManager::OnlyPlayerWhocanMove(int number) const {
    const Pawns found = movable(number);
    return found.empty() ? nullptr : found.front();
}

void PlayerManager::UpdateTurnStatus(int number) {
    for (Pawn* pawn : players) pawn->UpdateStatus(number);
}

void PlayerManager::ResetPlayerState() {
    for (Pawn* pawn : players) pawn->ResetPlayer();
}

PlayerManager::Pawns PlayerManager::standingOn(int cell, const Pawns& candidates) {
    Pawns found = candidates;
    std::erase_if(found, [cell](const Pawn* pawn) { return pawn->cIndex != cell; });
    return found;
}

PlayerManager::Pawn* PlayerManager::IsCuttingToken(int cell) const {
    const Pawns there = GetOpponents(cell);
    // Two pawns on a cell give null here, just as an empty cell does, so a pair is not offered for
    // cutting.
    return there.size() == 1 ? there.front() : nullptr;
}

std::optional<std::pair<int, int>> PlayerManager::IsOpponentAvailableWith2Tokens(int cell) const {
    const Pawns there = GetOpponents(cell);
    if (there.size() != 2) return std::nullopt;
    // The slots come in the order in which the pawns appeared, not sorted by slot.
    return std::pair(there[0]->posIndex, there[1]->posIndex);
}

std::optional<int> PlayerManager::IsOpponentAvailableWith1Token(int cell) const {
    const Pawns there = GetOpponents(cell);
    // One pawn is enough, but two are accepted as well, and then the slot is that of the pawn that
    // appeared later.
    return there.empty() ? std::nullopt : std::optional(there.back()->posIndex);
}

// Only sends the cell through the sync. The rescaling itself is done by UpdateCell().
void PlayerManager::NotifyToUpdatePosition(int cell) {
    match_.sync.UpdateCell(cell, me);
}

void PlayerManager::UpdateCell(int cell) {
    match_.board.GetBoardCell(cell).UpdateAllTokenScale();
}

// Serves snakes too, by way of OnSnakeStart(). Only the cell's index is sent, and
// StartSndAnimation() works out from the cell which of the two it is.
void PlayerManager::OnLadderStart(const BoardCell& ladder) {
    match_.sync.StartSndAnimation(ladder.index);
}

void PlayerManager::OnLadderEnd(const BoardCell& ladder) {
    match_.sync.StopSnLAnimation(ladder.index);
}

// A cell with neither a ladder nor a snake is left alone, and snlObject is read only behind one of
// the two flags.
void PlayerManager::StartSndAnimation(int cell) {
    const BoardCell& foot = match_.board.GetBoardCell(cell);
    if (foot.hasLadder) foot.snlObject->ActivateLadderAnimation();
    if (foot.hasSnake) foot.snlObject->spriteRenderer.setSprite(foot.snlObject->AngrySprite);
}

// Undoes StartSndAnimation() and needs the same cell index, or the ladder goes on moving and the
// snake stays angry.
void PlayerManager::StopSnLAnimation(int cell) {
    const BoardCell& foot = match_.board.GetBoardCell(cell);
    if (foot.hasLadder) foot.snlObject->DeactivateLadderAnimation();
    if (foot.hasSnake) foot.snlObject->spriteRenderer.setSprite(foot.snlObject->normalSprite);
}

void PlayerManager::playHomeParticle() {
    homeParticle.show();
    // The hiding is scheduled and not waited for, so the caller goes on at once.
    after(1.5, [this] { homeParticle.hide(); });
}

} // namespace marvolt::snakes
