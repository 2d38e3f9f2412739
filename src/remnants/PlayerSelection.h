// An older way of seating the offline Ludo table, with the person on seat 1.
#pragma once

#include "ludo/offline/GameManager.h"
#include "shell/App.h"

namespace marvolt::remnants {

class PlayerSelection {
public:
    explicit PlayerSelection(GameManager& table) : table_(table) {}

    void StartX() {
        MYCOLORID = table_.app.handOver.LocalColor;
        LOCALPLAYERID = 1;
        table_.SetPlayer();
        SetMySeat();
    }

    /// Turns the colours, the board, the seats and their dice.
    void SetMySeat() {
        table_.app.log.write("Seat call");
        table_.SetColors(MYCOLORID);
        // The table goes on playing for the seat that it did; only the seats' places change.
        const int playsFor = table_.LOCALPLAYERID;
        table_.SetMySeat(LOCALPLAYERID);
        table_.LOCALPLAYERID = playsFor;
    }

    int LOCALPLAYERID = 0;
    int MYCOLORID = 0;

private:
    GameManager& table_;
};

} // namespace marvolt::remnants
