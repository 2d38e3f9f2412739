// One seat of a Ludo table: its tokens, its path, its lives and its dice button.
#pragma once

#include "ludo/board/Player_Ludo.h"

namespace marvolt {

/// The cells on which the paths of all seats meet, counted from the start cell of place 0.
struct SharedTrack {
    SharedTrack();

    std::array<GridElement, rules::trackLength> cells;
};

class GameElements : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(LudoSeat)
    Q_PROPERTY(QList<QObject*> tokens READ tokenModels CONSTANT)
    /// The seat number; it differs from the place when the local seat is not seat 0.
    MARVOLT_PROPERTY(int, number, setNumber, 0)
    MARVOLT_WIDGET(marvolt::Button, Dice)
    /// The player at this screen throws the seat's die; another's die is only watched.
    MARVOLT_PROPERTY(bool, thrownHere, setThrownHere, true)
    /// Where reactions aimed at this seat appear. The view keeps it on the seat's picture, in stage units.
    MARVOLT_WIDGET(marvolt::Node, EmojiPos)

public:
    GameElements(int place, QObject* parent, Clock& clock, SharedTrack& track, int tokenCount);

    /// The `Index` of each token.
    std::vector<int> indexes() const;
    bool allHome() const { return Way.back()->Players.size() == Player.size(); }
    void setTokensVisible(bool visible);
    QList<QObject*> tokenModels() { return modelsOf(Player); }

    std::deque<Player_Ludo> Player;
    /// Entry i is the cell of `Index` i.
    std::array<GridElement*, rules::home + 1> Way{};
    /// The seat takes part.
    bool ISAvailable = false;
    int Life = 3;
    /// All its tokens are home.
    bool ISWin = false;

private:
    /// The home column and home.
    std::array<GridElement, rules::home - rules::lastTrackIndex> ownCells_;
};

} // namespace marvolt
