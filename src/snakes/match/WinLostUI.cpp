/*
 * Shows the winner's or the loser's panel at once from local data, reports the result, and then
 * fills in what the server answers. `gameEnded` opens the way out, after the answer or after the
 * longest wait, and `leaving` lets just one departure through, be it Home or a rematch. A rematch
 * request goes by way of the room and returns through the match state.
 */
#include "snakes/match/WinLostUI.h"

#include "shell/rest/WebRepository.h"
#include "snakes/match/MatchScene.h"
#include "snakes/pairing/RematchUI.h"

namespace marvolt::snakes {
namespace {

constexpr auto connectionLost = "The connection to your opponent was lost.";

} // namespace

WinLostUI::WinLostUI(MatchScene& match) : SnakesBehaviour(match.app), match_(match) {
    listen(match.state.EventOnRematch, [this](const QString& roomCode) { EventOnRematch(roomCode); });
    listen(match.state.rematchProposed,
           [this] { noteText.setText(record_.OpponentName + " wants a rematch!"); });
    listen(match.quitting.EventOnWinGame, [this] { OnWinGame(); });
    // A rematch asked for just before the line went waits for nothing now: the player is told so at once.
    listen(rooms_.disconnected, [this] {
        if (gameEnded() && !leaving) noteText.setText(connectionLost);
    });
}

void WinLostUI::ShowWinlostUI(bool won) {
    app_.sound.TimerSoundoff();
    won ? WinnerUIShow() : LostUIShow();
}

void WinLostUI::WinnerUIShow() {
    app_.sound.PlayHome();
    WinParticle.show();
    show(true);
}

void WinLostUI::LostUIShow() {
    // Names and pictures come from this client first, so that the panel is complete even if no
    // answer arrives; `fill` replaces the winner's name and both pictures later.
    WinuserNameText.setText(record_.OpponentName);
    userNameText.setText(app_.defaults.USERNAME.get());
    winnerImage.copyFrom(match_.ui.opponentDetailCard.picture);
    LosserImage.copyFrom(match_.ui.myDetailCard.picture);
    show(false);
}

void WinLostUI::show(bool won) {
    for (Text* line : {&roomCodeText, &LostroomCodeText}) line->setText("Room Code : " + record_.RoomCode);
    match_.quitting.Hide();
    WinnerUI.setVisible(won);
    LostUI.setVisible(!won);
    canvas.show();
    start(EndGame(won));
}

void WinLostUI::hide() {
    for (Panel* panel : {&WinnerUI, &LostUI, &canvas}) panel->hide();
}

Routine WinLostUI::MyDelay(bool won) {
    co_await seconds(2);
    co_await EndGame(won);
}

Task<std::optional<WinLostResponse>> WinLostUI::report(bool won) {
    // Marked before the wait, so a second call gets nothing even while the first is still under
    // way. A failed report is not sent again.
    if (std::exchange(reported_, true)) co_return std::nullopt;
    co_return co_await WebRepository::orNothing(
        WebRepository::EndGame(app_, app_.defaults.AUTH_KEY.get(), record_.RoomCode, won ? "Y" : "N"));
}

Routine WinLostUI::EndGame(bool won) {
    // Runs beside the request: if the answer takes longer than 8 s the buttons open anyway, and a
    // later answer is still used.
    after(longestWait, [this] { setGameEnded(true); });
    const auto reply = co_await report(won);
    setGameEnded(true);
    if (!reply || !reply->IsSuccess()) {
        if (reply) noteText.setText(reply->message);
        co_return;
    }
    match_.state._cancelInvokeRepeating();
    match_.sync.isGameComplete = true;
    fill(*reply, won);
}

void WinLostUI::fill(const WinLostResponse& reply, bool won) {
    const auto winner = reply.GetWinnerData();
    const auto loser = reply.GetLoserData();
    // Set before the branch below, because the winner's line reads the amount back from this text.
    if (winner) winAmountText.setText(QString::number(winner->winning_amount));
    if (won) {
        if (winner) winningAmountText.setText("You've won " + winAmountText.text() + " coins");
        return;
    }
    if (winner) {
        WinuserNameText.setText(winner->username);
        start(LoadAvatar(winner->profilepic, winnerImage));
    }
    if (loser) {
        LostAmountText.setText(QString::number(loser->losing_amount));
        start(LoadAvatar(loser->profilepic, LosserImage));
    }
}

void WinLostUI::OnClickBtnHome() {
    // A press before the result is in returns before `leaving` is touched, so it does not use up
    // the one departure.
    if (!gameEnded() || std::exchange(leaving, true)) return;
    match_.kit.leaveThen([this] { app_.scenes.load(SceneNumber::boot); });
}

void WinLostUI::OnClickBtnRematch() {
    if (!rooms_.inRoom() && !leaving) return noteText.setText(connectionLost);
    // Whoever asks first leaves with its own code once the word comes back. If that was 12345, the
    // other client keeps it, and its later request goes to 12345 whatever code it draws itself.
    match_.sync.Rematch(QString::number(app_.random.range(10'000, 100'000)), match_.state.me);
}

void WinLostUI::EventOnRematch(const QString& roomCode) {
    if (!gameEnded() || std::exchange(leaving, true)) return;
    match_.kit.leaveThen([this, roomCode] {
        // Stored before the load, so that the code is in place when the next scene starts.
        app_.prefs.setString(RematchUI::codeKey, roomCode);
        app_.scenes.load(SceneName::snakesRestart);
    });
}

} // namespace marvolt::snakes
