// The game history: the player's finished games of Ludo and of Snakes and Ladders, a tab each, fetched anew
// whenever a tab is chosen.
#pragma once

#include "engine/Rows.h"
#include "lobby/core/LobbyApi.h"
#include "lobby/core/LobbyConcern.h"
#include "wallet/history/GameRecord.h"

namespace marvolt {

class GameRecordUI : public LobbyConcern {
    Q_OBJECT
    MARVOLT_MODEL(GameRecordUI)
    MARVOLT_WIDGET(marvolt::Panel, canvas)
    MARVOLT_WIDGET(marvolt::Rows, gameRecordes)
    MARVOLT_WIDGET(marvolt::Button, LudoRecordButton)
    MARVOLT_WIDGET(marvolt::Button, SnlRecordButton)

public:
    static constexpr auto snakesList = "snl-game-history";

    explicit GameRecordUI(TitleScreen& lobby);

    /// The lobby's records button.
    Q_INVOKABLE void Action_Records_Open();
    Q_INVOKABLE void OnCloseButtonClick();
    Q_INVOKABLE void OnLudoButtonClick();
    Q_INVOKABLE void OnSnlButtonClick();

    void Show();
    void Hide() { canvas.hide(); }

private:
    /// "snl-game-history" fetches the Snakes and Ladders list, anything else the Ludo list.
    Routine LoadGameRecords(QString recordType);
    void callbackAPI(const Reply& reply);
    /// The chosen tab is lit and cannot be tapped again.
    void showTab(Button& active, Button& other);

    /// The list of the tab that is chosen now. A reply for the other one comes too late and is dropped.
    QString activeList_;
};

} // namespace marvolt
