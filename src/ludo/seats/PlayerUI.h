// The panel of one seat: picture, name, hearts, countdown, the chips of the dice held, and the badge.
#pragma once

#include "ludo/seats/ParticleEffect.h"
#include "ludo/seats/PlayerColor.h"

namespace marvolt {

class PlayerUI : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(PlayerUI)
    MARVOLT_PROPERTY(int, colour, setColour, 0)
    /// The countdown has run out and flashes, though the die may be gone.
    MARVOLT_PROPERTY(bool, timeUp, setTimeUp, false)
    /// The whole panel.
    MARVOLT_WIDGET(marvolt::Node, Parent)
    MARVOLT_WIDGET(marvolt::Node, profilebg)
    MARVOLT_WIDGET(marvolt::Node, profilering)
    MARVOLT_WIDGET(marvolt::Image, ProfilePic)
    /// Its colour is what blinks during the seat's turn.
    MARVOLT_WIDGET(marvolt::Image, profileboard)
    MARVOLT_WIDGET(marvolt::Node, Scorebg)
    MARVOLT_WIDGET(marvolt::Text, Timertext)
    MARVOLT_WIDGETS(marvolt::Image, Health, 3)
    /// The die at rest, which lies faintly behind the colour's sign.
    MARVOLT_WIDGET(marvolt::Image, DiceImage)
    MARVOLT_WIDGET(marvolt::Text, txtPlayerName)
    /// The badge: the mark of a seat that is out, until it is given a rank.
    MARVOLT_WIDGET(marvolt::Image, LeftImage)
    MARVOLT_WIDGETS(marvolt::Image, imgDiceHistory, 3)
    MARVOLT_WIDGET(marvolt::ParticleEffect, HomeParticle)

public:
    PlayerUI(int place, QObject* parent);

    void dress(const PlayerColor& theme);
    void showTimer();
    void hideTimer() { Timertext.hide(); }
    /// Fills this many hearts, from the left.
    void SetLife(int id);
    /// Shows the badge of rank 1, 2 or 3; any other rank has none.
    void showRank(int rank);

    void showChip(int chip, int face);
    /// Hides the first shown chip with this face; false when there is none.
    bool hideChip(int face);
    void hideChips();

    /// The badge of a rank from 1 to 3.
    static QUrl WinnerSprite(int rank) { return art("ludo/rank-" + QString::number(rank)); }

    const QUrl HealthOn = art("shell/heart-full");
    const QUrl HealthOff = art("shell/heart-empty");
    QList<QUrl> DiceVal;
    QList<QUrl> DiceAni;
    QUrl DefaultDiceSprite;
};

} // namespace marvolt
