// The look of one Ludo colour.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

namespace marvolt {

struct PlayerColor {
    /// 0 blue, 1 red, 2 green, 3 yellow; the count goes round, and a negative one stands for 0.
    static PlayerColor of(int colour);

    int index = 0;
    QUrl PlayerCoucki;
    QColor PlayerBG;
    QColor PlayerTimerBg;
    QColor PlayerRing;
    /// The colour's sign, so that colour is not the only cue.
    QUrl PlayerBoard;
    /// Entry v - 1 shows face v.
    QList<QUrl> DiceVal = {};
    QList<QUrl> DiceAni = {};
    QUrl DiceDefault = {};
    QColor Playernamecolor = Qt::white;
    /// "blue", "red", "green" or "yellow": every token picture is named after its colour, and a screen reader
    /// takes the colour from that name.
    QString name = {};
};

} // namespace marvolt
