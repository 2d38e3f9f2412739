// The results: reports the outcome to the server, shows what it answers, and offers Home and a rematch.
#pragma once

#include "shell/rest/WebResponse.h"
#include "snakes/SnakesBehaviour.h"

namespace marvolt::snakes {

class MatchScene;

class WinLostUI : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(WinLostUI)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Panel, WinnerUI)
    MARVOLT_WIDGET(marvolt::Text, winningAmountText)
    MARVOLT_WIDGET(marvolt::Text, roomCodeText)
    MARVOLT_WIDGET(marvolt::Panel, WinParticle)
    MARVOLT_WIDGET(marvolt::Panel, LostUI)
    MARVOLT_WIDGET(marvolt::Text, LostroomCodeText)
    MARVOLT_WIDGET(marvolt::Text, LostAmountText)
    MARVOLT_WIDGET(marvolt::Text, winAmountText)
    MARVOLT_WIDGET(marvolt::Text, WinuserNameText)
    MARVOLT_WIDGET(marvolt::Text, userNameText)
    MARVOLT_WIDGET(marvolt::Image, winnerImage)
    MARVOLT_WIDGET(marvolt::Image, LosserImage)
    /// Says that the result is not confirmed, or that the opponent wants a rematch.
    MARVOLT_WIDGET(marvolt::Text, noteText)
    /// The report has had its answer or its time, and the buttons work.
    MARVOLT_PROPERTY(bool, gameEnded, setGameEnded, false)

public:
    /// For the answer to "end-game", after which the player may leave without it.
    static constexpr Seconds longestWait = 8;

    explicit WinLostUI(MatchScene& match);

    void ShowWinlostUI(bool won);
    void OnWinGame() { ShowWinlostUI(true); }
    void WinnerUIShow();
    void LostUIShow();
    void hide();
    Routine MyDelay(bool won);

    /// Sends "end-game". A match has one report, so every later call gives nothing.
    Task<std::optional<WinLostResponse>> report(bool won);

    Q_INVOKABLE void OnClickBtnHome();
    Q_INVOKABLE void OnClickBtnRematch();

private:
    void show(bool won);
    Routine EndGame(bool won);
    void fill(const WinLostResponse& reply, bool won);
    void EventOnRematch(const QString& roomCode);

    MatchScene& match_;
    bool reported_ = false;
    /// For Home or for the rematch.
    bool leaving = false;
};

} // namespace marvolt::snakes
