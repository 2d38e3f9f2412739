// How a turn shows on the seat panels: whose die is out, its face, the chips, the countdown, names and
// pictures.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class OnlineTable;

class TableHud {
public:
    /// How long one rolling frame is shown.
    static constexpr Seconds yieldDelay = 0.033;

    explicit TableHud(OnlineTable& table) : table_(table) {}

    void ShowTurn(int seat);
    /// Shows only this seat's die, which takes taps when the seat is the local one.
    void DeactivateOtherPlayerDice(int current);
    void DeactivateOtherPlayerTimerText(int seat);
    void DeactivateCurrentPlayerDice(int seat);
    void ShowDice(int seat, int value, bool showDefault);
    /// The game is over: no die, no blink and no chip is left.
    void putToRest();

    void showLocalRoll(int seat, int value);
    void stopLocalRoll();
    /// Another seat's roll.
    Routine DiceAnimation(int seat, int value);

    /// The pending list on the chips of the seat in turn, and no other chip.
    void showPendingDice();
    void ShowCurrentPlayerDiceHistory(int seat);
    void DisableAllPlayerDiceHistory();
    void DisableOtherPlayerDiceHistory(int seat);
    /// The local seat's.
    void DisableDiceHistory();
    /// Hides a chip of the local seat that shows this value; false when there is none.
    bool CloseForMe(int values);

    void DisableDiceSelectionButton();

    void SetPlayerUI();
    void showName(int seat, const QString& name);
    /// Loads the picture into the seat's panel and its card in the waiting room.
    void LoadProfilePic(int seat, const QString& address);
    /// What a seat shows until its player's own picture has come.
    void showStockPicture(int seat);

    void Action_TestingDice(int value);
    void TurnOffTimerSound();

private:
    Routine LocalDiceAnimation(int seat, int value);

    OnlineTable& table_;
    RoutineHandle localDiceAnimationRoutine;
};

} // namespace marvolt
