// One player's card: the picture, the name on its blinking plate, and the lives.
#pragma once

#include "ludo/TurnTimer.h"
#include "snakes/match/PlayerType.h"

namespace marvolt::snakes {

// Both cards of a match are given the same blinker, so activating or stopping the animation
// concerns the pair and not one card alone.
class PlayerDetailCard : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(PlayerDetailCard)
    MARVOLT_WIDGET(marvolt::Image, picture)
    MARVOLT_WIDGET(marvolt::Text, playerNameText)
    MARVOLT_WIDGET(marvolt::Node, trunNameImage)
    MARVOLT_WIDGETS(marvolt::Image, lives, 3)
    MARVOLT_PROPERTY(int, livesLeft, setLivesLeft, 0)
    MARVOLT_PROPERTY(bool, inTurn, setInTurn, false)

public:
    explicit PlayerDetailCard(marvolt::TurnTimer& blink) : turnTimer(blink) {
        // The blinker keeps a pointer to this plate, so the card has to stay where it is for as
        // long as the blinker runs.
        turnTimer.images.push_back(&trunNameImage);
        LivesUpdated(fullLives);
    }

    void SetName(const QString& name) { playerNameText.setText(name); }
    Node& turnImage() { return trunNameImage; }

    void LivesUpdated(int count) {
        setLivesLeft(count);
        // With a count of 2 the first two hearts are full and the third is empty. A count below
        // zero empties them all. There are three heart widgets, so fullLives must not exceed
        // three.
        for (int i = 0; i < fullLives; ++i)
            lives[i].setSprite(art(i < count ? "shell/heart-full" : "shell/heart-empty"));
    }

    void activateTrunAnimation() {
        setInTurn(true);
        turnTimer.StartAnimation_SNL(trunNameImage);
    }

    // Does not stop the blinker, which may be serving the other card.
    void resetTrunAnimation() {
        setInTurn(false);
        trunNameImage.setColor(Qt::white);
    }

private:
    marvolt::TurnTimer& turnTimer;
};

} // namespace marvolt::snakes
