/*
 * Keeps two strikers and the turn in step with the room. The local striker comes from begin and
 * the other from the spawn listener, while ChangeTurn switches which one is active.
 */
#include "remnants/carrom/Manager.h"

#include "snakes/room/RoomHelper.h"

namespace marvolt::remnants::carrom {

Manager::Manager(App& app, snakes::SnL::TurnTimer& turnTimer, ScoreManager& score, const SceneObject& board)
    : SnakesBehaviour(app), mTurnTimer(turnTimer), score_(score) {
    listen(mTurnTimer.EventOnTurnTimerEnd, [this] { OnTurnTimerEnd(); });
    listen(OnFoul, [&score](SceneObject* player) { score.OnFoul(player); });
    // The spawn is taken to be the other member's, so the role is inverted: on the master it fills
    // player2. A filled slot is left alone.
    listen(rooms_.spawned, [this](const RoomService::Spawn& spawn) {
        const bool isPlayer1 = !rooms_.isMaster();
        if (spawn.templateName == strikerPrefab && !(isPlayer1 ? player1 : player2))
            placeStriker(spawn.object, isPlayer1);
    });
    listen(rooms_.roomPropertiesChanged, [this, &board](const Json& change) {
        if (!change.has(snakes::RoomKey::startGame)) return;
        // Cleared first, so that a second start does not list pieces twice.
        pieces.clear();
        for (QObject* child : board.children()) {
            if (auto* const piece = dynamic_cast<Piece*>(child)) pieces.push_back(piece);
        }
    });
}

void Manager::begin() {
    localPlayer = &placeStriker(rooms_.spawn(strikerPrefab, {}), rooms_.isMaster());
    snakes::RoomPlayer::SetLoadingDone(rooms_);
}

PlayerController& Manager::placeStriker(int object, bool isPlayer1) {
    auto& striker = isPlayer1 ? player1 : player2;
    striker = std::make_unique<PlayerController>(object, isPlayer1 ? spawn01 : spawn02);
    striker->active = isPlayer1;
    return *striker;
}

void Manager::ChangeTurn() {
    whosTurn = whosTurn == 1 ? 2 : 1;
    if (player1) player1->active = whosTurn == 1;
    if (player2) player2->active = whosTurn == 2;
    // Raised after whosTurn has changed, because UIManager::UpdateTurn reads it.
    ChangeTurnEvent.raise();
    // Without another member the master role stays here.
    if (const RoomMember* const other = rooms_.otherMember(); other && rooms_.isMaster())
        rooms_.setMaster(other->actor);
}

} // namespace marvolt::remnants::carrom
