/*
 * Carries a quit through the room so that both clients settle it from the same message. The
 * quitter writes its side and waits for that to come back before it reports the result and leaves;
 * the other client takes the same message as its win. Changes of focus are passed on through the
 * room as well, and each starts a delayed check that the room still exists.
 */
#include "snakes/match/PlayerLeftCallback.h"

#include "snakes/match/MatchScene.h"

namespace marvolt::snakes {

PlayerLeftCallback::PlayerLeftCallback(MatchScene& match) : SnakesBehaviour(match.app), match_(match) {
    listen(rooms_.roomPropertiesChanged, [this](const Json& change) { onRoomChanged(change); });
    listen(app_.platform.lifecycle.focusChanged, [this](bool hasFocus) {
        if (rooms_.otherMember()) {
            rooms_.setRoomProperties({{RoomKey::focus, hasFocus}});
            // Flushed at once, since an app that has lost focus may be suspended before a queued
            // write goes out.
            rooms_.flush();
        }
        app_.hud.ShowHud("Loading...");
        // Restarting drops the earlier check, so the delays count from the latest change of focus.
        restart(focusCoroutine, checkFocus());
    });
}

void PlayerLeftCallback::OnClickBtnQuitGame() {
    app_.sound.PlayTapSound();
    Show();
}

void PlayerLeftCallback::OnNoButtonClick() {
    app_.sound.PlayTapSound();
    Hide();
}

void PlayerLeftCallback::OnYesButtonClick() {
    app_.sound.PlayTapSound();
    if (leaving) return;
    if (!rooms_.inRoom()) return goHome();
    // Set before the write, because onRoomChanged() ends the match on the player's own quit only
    // while this is set. It also makes a second tap harmless.
    leaving = true;
    match_.state.StopTimer();
    // If the connection drops before the quit comes back, this is the way home.
    listen(rooms_.disconnected, [this] { goHome(); });
    rooms_.setRoomProperties({{RoomKey::quitGame, toJson(match_.state.me)}});
}

void PlayerLeftCallback::onRoomChanged(const Json& change) {
    const auto quitter = readSide(change[RoomKey::quitGame]);
    if (!quitter) return;
    PlayerManager& state = match_.state;
    if (state.IsMe(*quitter)) {
        if (leaving) start(EndByQuitGame());
    } else if (state.decide(true)) {
        after(MatchScene::resultDelay, [this] { EventOnWinGame.raise(); });
    }
}

Routine PlayerLeftCallback::EndByQuitGame() {
    // A match that was decided just before the quit arrived keeps its outcome.
    match_.state.decide(false);
    // Limits the wait for the report: a server that does not answer cannot keep the player in the
    // match.
    after(WinLostUI::longestWait, [this] { finishQuitting(); });
    // The outcome is certain to be there, as decide() either set it just now or found one.
    co_await match_.results.report(*match_.state.hasWon);
    finishQuitting();
}

void PlayerLeftCallback::finishQuitting() {
    match_.state._cancelInvokeRepeating();
    match_.sync.isGameComplete = true;
    OnQuitGame();
}

void PlayerLeftCallback::OnQuitGame() {
    match_.kit.leaveThen([this] { goHome(); });
}

Routine PlayerLeftCallback::checkFocus() {
    co_await seconds(2);
    match_.sync.refreshLives();
    app_.hud.HudHide();
    co_await seconds(4);
    // Tested about six seconds after the last change of focus, which leaves a returning app time
    // to reconnect.
    if (roomIsLost()) goHome();
}

} // namespace marvolt::snakes
