// Writes the steps of a turn into the room, and hands every change that comes back to the match.
#pragma once

#include "snakes/SnakesBehaviour.h"
#include "snakes/match/PlayerType.h"

namespace marvolt::snakes {

class MatchScene;

namespace SnD {

class RoomSyncManager : public SnakesBehaviour {
public:
    explicit RoomSyncManager(MatchScene& match);

    /// Ends the local side's turn.
    void ChangeTurn();
    void StopTimer();
    void ShowDiceNumber(int diceNumber) { write(RoomKey::diceNumber, diceNumber); }
    void RollDice(bool roll);
    void Rematch(const QString& roomCode, PlayerType playerType);
    void RestartTimer();
    void StartSndAnimation(int sndIndex) { write(RoomKey::sndIndex, sndIndex); }
    void StopSnLAnimation(int sndIndex) { write(RoomKey::snlStopIndex, sndIndex); }
    void UpdateCell(int cell, PlayerType playerType);

    /// Takes both players' lives from the room, if it holds them.
    void refreshLives();

    Event<int> EventUpdateDiceNumber;
    Event<bool> EventRollDice;
    /// From now on the other player's leaving ends nothing.
    bool isGameComplete = false;

private:
    void write(const QString& key, const Json& value) { rooms_.setRoomProperties({{key, value}}); }
    void dispatch(const Json& change);
    void onPlayerChanged(const RoomMember& player, const Json& change);
    void onPlayerLeft(const RoomMember& player);

    MatchScene& match_;
};

} // namespace SnD
} // namespace marvolt::snakes
