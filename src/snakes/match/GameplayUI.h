// The display of a match: the two cards, and the die and the clock ring that move between them.
#pragma once

#include "snakes/match/LocalTurn.h"
#include "snakes/match/PlayerDetailCard.h"

namespace marvolt::snakes {

class GameplayUI : public SnakesBehaviour {
    Q_OBJECT
    MARVOLT_MODEL(SnakesGameplayUI)
    /// Shown until the opponent's pawns exist.
    MARVOLT_WIDGET(marvolt::Panel, LoadingUI)
    MARVOLT_WIDGET(marvolt::Text, roomCodeText)
    MARVOLT_WIDGET(marvolt::Text, totalAmountText)
    MARVOLT_WIDGET(marvolt::Image, timerImage)
    MARVOLT_WIDGET(marvolt::Image, diceNumberImage)
    MARVOLT_WIDGET(marvolt::Panel, diceThrowImage)
    /// The side on whose card the ring and the die stand. Both screens have `Player1` on the left.
    MARVOLT_PROPERTY(int, turnSeat, setTurnSeat, 0)
    /// What `diceNumberImage` shows; 0 for the neutral face.
    MARVOLT_PROPERTY(int, face, setFace, 0)
    MARVOLT_EXPOSE(marvolt::snakes::LocalTurn, turn)
    MARVOLT_EXPOSE(marvolt::snakes::PlayerDetailCard, firstCard)
    MARVOLT_EXPOSE(marvolt::snakes::PlayerDetailCard, secondCard)

public:
    explicit GameplayUI(MatchScene& match);

    void begin() { start(open()); }
    /// The match is decided: nobody throws any more.
    void endPlay();
    /// Leaves the match to the opponent, without a word to the server.
    Q_INVOKABLE void OnClickBtnHome();
    /// Shows the die on the side that has just played.
    void turnData(PlayerType last);

    LocalTurn turn;
    marvolt::TurnTimer blink{clock(), Qt::white, QColor(0xFFC533)};
    PlayerDetailCard firstCard{blink};
    PlayerDetailCard secondCard{blink};
    PlayerDetailCard& myDetailCard;
    PlayerDetailCard& opponentDetailCard;

private:
    Routine open();
    void setGameDatainUI();
    void showTurn(PlayerType side);
    void showFace(int number);
    void Player_EventMovementCompleted(PlayerType last);
    void Player_EventGameCompleted(bool isMine);
    void EventGameLost(bool isMine);
    void EventRollDice();
    void EventOnTimeChanged(Seconds left);

    MatchScene& match_;
    bool ticking_ = false;
};

} // namespace marvolt::snakes
