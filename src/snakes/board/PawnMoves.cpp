// What a pawn does on its owner's client: the offer of the die, the move and its end, the walk back.
#include "snakes/board/PlayerController.h"

#include "snakes/match/MatchScene.h"

namespace marvolt::snakes::SnakLadder {
namespace {

constexpr Seconds stepForward = 0.4;
constexpr Seconds stepBack = 0.1;
constexpr int pawnsToWin = 2;

} // namespace

bool PlayerController::CanMove(int mNumber) const {
    return isUnlocked ? cIndex + mNumber <= Board::home : mNumber == 1 || mNumber == 6;
}

void PlayerController::UpdateStatus(int diceNumber) {
    number = diceNumber;
    setOffered(CanMove(diceNumber));
    if (offered()) callAll("ActiveMe");
}

void PlayerController::ResetPlayer() {
    setOffered(false);
    callAll("DeActiveMe");
}

void PlayerController::OnCustomMouseDown() {
    if (!offered()) return;
    match_.state.ResetPlayerState();
    match_.state.EventOnPlayerClicked.raise(this);
}

void PlayerController::StartMove(int count) {
    if (cIndex + count > Board::home) return ChangeTurnCompleted();
    breakOffWalk();
    Board::Path path = match_.board.GetPath(cIndex, cIndex < 0 ? 1 : count);

    sndCell = path.sndCell;
    if (sndCell && sndCell->hasLadder) {
        app_.sound.PlayclipYoupeee();
        match_.state.OnLadderStart(*sndCell);
        showFace("ChangeFaceByLadder", Face::Happy);
    } else if (sndCell) {
        app_.sound.PlayOhNo();
        match_.state.OnSnakeStart(*sndCell);
        showFace("ChangeFaceBySnake", Face::Shocked);
    }

    leaveCell();
    isUnlocked = true;
    lastCell = path.lastCell;
    cIndex = lastCell->index;
    moveTurn_ = match_.state.turnNumber;
    restart(move_, move(std::move(path.points)));
}

Routine PlayerController::walk(std::vector<QPointF> points, Seconds perPoint) {
    for (const QPointF point : points) {
        glide(point, perPoint);
        co_await seconds(perPoint);
    }
}

Routine PlayerController::move(std::vector<QPointF> points) {
    co_await walk(std::move(points), stepForward);
    arrive();
    finishMove();
}

// A long walk can outlast a turn, so the pawn may be called on again, or captured, before it has arrived.
void PlayerController::breakOffWalk() {
    if (walkBack_.running()) glide(startPosition(), 0);
    walkBack_.stop();
    move_.stop();
    endShortcut();
}

void PlayerController::leaveCell() {
    if (posIndex < 0) return;
    if (lastCell->RemoveTokenAt(std::exchange(posIndex, -1)))
        layOutCell();
    else
        match_.state.NotifyToUpdatePosition(lastCell->index);
    callOther("ScaleForSingle");
    setSize(Size::Single);
}

void PlayerController::layOutCell() {
    if (match_.state.IsOpponentAvailableWith1Token(lastCell->index))
        lastCell->UpdateMultiple();
    else
        lastCell->UpdateAllTokenScale();
}

void PlayerController::arrive() {
    const PlayerManager& state = match_.state;
    const auto single = state.IsOpponentAvailableWith1Token(cIndex);
    if (const auto pair = state.IsOpponentAvailableWith2Tokens(cIndex))
        posIndex = lastCell->UpdateTokensWithOpponent(*this, pair->first, pair->second);
    else if (single && cIndex == Board::home)
        posIndex = lastCell->UpdateTokensWithOpponent(*this, *single, *single);
    else
        posIndex = lastCell->UpdateTokens(*this);
    glide(destination_, 0); // The other client learns the slot.
}

void PlayerController::finishMove() {
    PlayerManager& state = match_.state;
    // A move that the other client timed out meanwhile still counts, but no longer decides the turn.
    const auto endTurn = [&](bool playsAgain) {
        if (moveTurn_ == state.turnNumber) playsAgain ? mNoTurnChanged() : ChangeTurnCompleted();
    };

    if (cIndex == Board::home) {
        // In order with the room's changes, so that both clients agree on which end of the match came first.
        if (++state.winToken >= pawnsToWin)
            return rooms_.call(object_, "GameCompleted", RoomService::Target::AllInOrder);
        state.playHomeParticle();
        app_.sound.PlayHome();
        showFace("ChangeFace", Face::Happy);
        endTurn(true);
    } else if (PlayerController* const captured = state.IsCuttingToken(cIndex)) {
        captured->callOther("MoveToZero");
        endTurn(true);
        showFace("ChangeFace", Face::Happy);
        captured->showFace("ChangeFace", Face::Angry);
        endShortcut();
    } else {
        const bool climbed = sndCell && sndCell->hasLadder;
        endShortcut();
        endTurn(climbed || number == 6);
    }
}

void PlayerController::endShortcut() {
    if (BoardCell* const cell = std::exchange(sndCell, nullptr))
        cell->hasLadder ? match_.state.OnLadderEnd(*cell) : match_.state.OnSnakeEnd(*cell);
}

void PlayerController::MoveToZero() {
    if (cIndex < 0 || cIndex == Board::home) return;
    app_.sound.PlayOhNo();
    app_.sound.PlayPlayerKill();
    std::vector<QPointF> points = match_.board.GetZeroPath(cIndex);
    points.push_back(startPosition());

    const bool heldTheTurn = move_.running() && moveTurn_ == match_.state.turnNumber;
    const bool wasOffered = offered();
    breakOffWalk();
    leaveCell();
    // For the rules it is at its start at once: the walk takes up to ten seconds, and play goes on meanwhile.
    isUnlocked = false;
    cIndex = -1;
    restart(walkBack_, walkBack(std::move(points)));

    // On a slow line the capture can arrive in this side's own turn, which must not be left without a way on.
    // The throw still earns what it earns without a landing: a six keeps the turn.
    if (wasOffered && !CanMove(number)) ResetPlayer();
    if (heldTheTurn || (wasOffered && !match_.state.CanAnyTokenMove(number)))
        number == 6 ? mNoTurnChanged() : ChangeTurnCompleted();
}

Routine PlayerController::walkBack(std::vector<QPointF> points) {
    co_await walk(std::move(points), stepBack);
    callAll("ScaleNormal");
}

void PlayerController::SetCellDataForThis(int cellIndex) {
    if (cellIndex < 0) return;
    leaveCell();
    lastCell = &match_.board.GetBoardCell(cellIndex);
    cIndex = cellIndex;
    isUnlocked = true;
    arrive();
}

void PlayerController::mNoTurnChanged() {
    match_.state.NoChangeTurn();
}

void PlayerController::ChangeTurnCompleted() {
    match_.sync.ChangeTurn();
}

void PlayerController::TurnCompleted() {
    match_.state.EventMovementCompleted.raise(isMine_);
    match_.state.OnTurnCompleted(match_.state.me);
}

} // namespace marvolt::snakes::SnakLadder
