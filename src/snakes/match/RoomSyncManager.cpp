/*
 * Writes each step of the local side into the room as a property, and acts on the match when room
 * changes are announced, the local client's own among them. So a turn, a stopped clock or a throw
 * takes effect in the order in which the room took the words in, not when a button is pressed.
 * Values are checked for type and range before the match state sees them. Lives arrive by two
 * ways: as properties of a player, and as a pair of counts kept in the room.
 */
#include "snakes/match/RoomSyncManager.h"

#include "snakes/match/MatchScene.h"

#include <QRegularExpression>

namespace marvolt::snakes::SnD {
namespace {

// Takes five ASCII digits and nothing around them: "48213" passes, "4821" and "48213" with a line
// break after it do not, since \z, unlike $, allows no trailing newline.
bool isRematchCode(const Json& value) {
    return value.isString() && QRegularExpression(R"(\A[0-9]{5}\z)").match(value.string()).hasMatch();
}

} // namespace

RoomSyncManager::RoomSyncManager(MatchScene& match) : SnakesBehaviour(match.app), match_(match) {
    // A change that holds only `focus` matches no branch of `dispatch`, so besides the toast it
    // merely reads the lives again.
    listen(rooms_.roomPropertiesChanged, [this](const Json& change) {
        dispatch(change);
        if (change[RoomKey::focus] == false) app_.toast.showToastOnUiThread("Waiting for opponent.");
    });
    listen(rooms_.playerPropertiesChanged, std::bind_front(&RoomSyncManager::onPlayerChanged, this));
    listen(rooms_.playerLeft, [this](const RoomMember& player) { onPlayerLeft(player); });
}

// Changes nothing here: the turn passes when this word comes back and `dispatch` finds that it is
// about the turn under way.
void RoomSyncManager::ChangeTurn() {
    write(RoomKey::changeTurn, toJson(match_.state.me));
}

void RoomSyncManager::StopTimer() {
    // Told to the state before the write. When the word comes back, `onWordOfTurn` lowers
    // `wordsOnTheWay_`, and while that is above zero `timeOutMyself` takes no life.
    match_.state.sendsWordOfTurn();
    app_.sound.TimerSoundoff();
    write(RoomKey::stopTimer, true);
}

void RoomSyncManager::RestartTimer() {
    match_.state.sendsWordOfTurn();
    write(RoomKey::restartTimer, true);
}

void RoomSyncManager::RollDice(bool roll) {
    app_.sound.PlayDiceSound();
    write(RoomKey::rollDice, roll);
}

void RoomSyncManager::Rematch(const QString& roomCode, PlayerType playerType) {
    rooms_.setRoomProperties(
        {{RoomKey::rematchRoomCode, roomCode}, {RoomKey::playerType, toJson(playerType)}});
}

void RoomSyncManager::UpdateCell(int cell, PlayerType playerType) {
    rooms_.setRoomProperties({{RoomKey::cell, cell}, {RoomKey::cellPlayerType, toJson(playerType)}});
}

// The first key that is present decides what the change is. If its value is no good, the change is ignored.
void RoomSyncManager::dispatch(const Json& change) {
    using namespace RoomKey;
    PlayerManager& state = match_.state;
    const auto cellIn = [&](const char* key) { return integerWithin(change[key], 0, Board::home); };

    if (change.has(changeTurn)) {
        const auto side = readSide(change[changeTurn]);
        if (!side) return;
        // A side named by its opponent has been timed out, which may cost it a life; a side that
        // names itself has simply finished. Either way the turn passes only if the word fits the
        // turn under way.
        if (state.isFromTheOtherSide(*side))
            state.onTimeOutOf(*side);
        else if (state.isAboutThisTurn(*side))
            state.OnTurnCompleted(*side);
    } else if (change.has(gameLost)) {
        const auto loser = readSide(change[gameLost]);
        // A player's word on its own loss is enough. The opponent's word counts only if the
        // time-out behind it still stands.
        if (!loser || (state.isFromTheOtherSide(*loser) && !state.timeOutStands(*loser))) return;
        // Set before the end is announced, so that the opponent's leaving afterwards does not
        // decide the match again.
        isGameComplete = true;
        state.GameEnded(*loser);
    } else if (change.has(stopTimer)) {
        state.onWordOfTurn();
        state.StopTimer();
    } else if (change.has(diceNumber)) {
        if (const auto face = integerWithin(change[diceNumber], 1, 6)) EventUpdateDiceNumber.raise(*face);
    } else if (change.has(rollDice)) {
        if (!change[rollDice].isBoolean()) return;
        // Stays set until the turn passes, and lets `isAboutThisTurn` accept an end of turn in the
        // first half of the count. A throw from an earlier turn does not set it.
        state.thrownInTurn = state.thrownInTurn || match_.timer.isOfThisTurn();
        EventRollDice.raise(change[rollDice].boolean());
    } else if (change.has(rematchRoomCode) && change.has(playerType)) {
        const auto side = readSide(change[playerType]);
        if (side && isRematchCode(change[rematchRoomCode]))
            state.Rematch(*side, change[rematchRoomCode].string());
    } else if (change.has(restartTimer)) {
        state.onWordOfTurn();
        // Counted from here until the start that every client writes comes back, so that the old count does
        // not run out meanwhile.
        if (match_.timer.isOfThisTurn()) match_.timer.restartHere();
        state.IncreaseTimer();
    } else if (change.has(sndIndex)) {
        if (const auto index = cellIn(sndIndex)) state.StartSndAnimation(*index);
    } else if (change.has(snlStopIndex)) {
        if (const auto index = cellIn(snlStopIndex)) state.StopSnLAnimation(*index);
    } else if (change.has(cell) && change.has(cellPlayerType)) {
        const auto index = cellIn(cell);
        // Only the opponent's cell is taken, so the echo of this client's own `UpdateCell` moves
        // nothing. An unreadable side equals neither player and is dropped too.
        if (index && readSide(change[cellPlayerType]) == state.GetOpponent()) state.UpdateCell(*index);
    } else {
        refreshLives();
    }
}

void RoomSyncManager::refreshLives() {
    const auto livesOf = [this](const QString& userId) {
        return integerWithin(rooms_.room().properties[RoomKey::livesOf(userId)], 0, fullLives);
    };
    PlayerManager& state = match_.state;
    const auto mine = livesOf(state.myUserId);
    const auto theirs = livesOf(record_.OpponentID);
    // Both counts or neither: with one missing or outside 0 to 3, nothing changes.
    if (!mine || !theirs) return;

    // Lives never come back: a higher count in the room is one that a write still on its way will replace.
    state.totalLive = std::min(state.totalLive, *mine);
    // With 2 lives here, a 3 from the room leaves 2, while a 1 lowers the count to 1.
    state.opponentLive = std::min(state.opponentLive, *theirs);
    state._UpdateMyLives(state.totalLive);
    state._UpdateOpponentLives(state.opponentLive);
}

// `timeOutMyself` sends this count, and it is heard on both clients; the actor tells whose lives
// they are.
void RoomSyncManager::onPlayerChanged(const RoomMember& player, const Json& change) {
    const auto lives = integerWithin(change[PlayerKey::liveUpdate], 0, fullLives);
    if (!lives) return;
    if (player.actor == rooms_.localPlayer().actor)
        match_.state.UpdateMyLives(*lives);
    else
        match_.state.UpdateOpponentLives(*lives);
}

void RoomSyncManager::onPlayerLeft(const RoomMember& player) {
    app_.toast.showToastOnUiThread(player.nickname + " has left the game");
    // The one who left is named as the loser, so the local side wins.
    if (!isGameComplete) match_.state.GameEnded(match_.state.GetOpponent());
}

} // namespace marvolt::snakes::SnD
