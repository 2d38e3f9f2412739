// Creates a private table and shares its code, or joins one by its code.
#pragma once

#include "lobby/launcher/Launcher.h"

namespace marvolt {

// The create and join panels each have their own colour toggles, but both paths write to the same
// hand-over record. The two create lists are filled by PublicTables, and must be filled before a
// table is created, because the player count and the fee are read from their selected texts.
class PrivateTables : public Launcher {
    Q_OBJECT
    MARVOLT_MODEL(PrivateTables)
    MARVOLT_WIDGET(marvolt::Panel, PrivateRoomUI)
    MARVOLT_WIDGET(marvolt::Panel, PvtCreateUI)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownCreatePlayer)
    MARVOLT_WIDGET(marvolt::Dropdown, dropdownCreateAmount)
    MARVOLT_WIDGETS(marvolt::Toggle, CreateColorToggles, 4)
    MARVOLT_WIDGET(marvolt::Text, txtCreatedRoomInfo)
    MARVOLT_WIDGET(marvolt::Panel, CreatedRoomUI)
    MARVOLT_WIDGET(marvolt::Text, txtCreatedRoomCode)
    MARVOLT_WIDGET(marvolt::Panel, PvtJoinUI)
    MARVOLT_WIDGET(marvolt::Input, inpjoinroom)
    MARVOLT_WIDGETS(marvolt::Toggle, PvtJoinColorToggle, 4)

public:
    // Turns on the first colour of both sets, so that a choice stands before the player makes one.
    explicit PrivateTables(TitleScreen& lobby);

    Q_INVOKABLE void Action_Private_Open();
    Q_INVOKABLE void Action_Private_Close() { close(PrivateRoomUI); }

    Q_INVOKABLE void Action_Pvt_Create_Open() { open(PvtCreateUI); }
    Q_INVOKABLE void Action_Pvt_Create_Close() { close(PvtCreateUI); }
    // To be called when the player count changes, because the fees on offer depend on it.
    Q_INVOKABLE void Action_A_Change_Private_PlayerBatAmount();
    Q_INVOKABLE void Action_Create_Room();
    Q_INVOKABLE void Action_Created_Room_Close() { close(CreatedRoomUI); }
    Q_INVOKABLE void Action_Created_RoomClick();
    Q_INVOKABLE void Action_Created_RoomShare();
    Q_INVOKABLE void Action_Created_JoinRoom();

    Q_INVOKABLE void Action_Pvt_Join_Open();
    Q_INVOKABLE void Action_Pvt_Join_Close() { close(PvtJoinUI); }
    Q_INVOKABLE void Action_Pvt_Join_Room();

private:
    // Runs as the continuation of the automatic login, and is a routine because it waits for the
    // server's reply.
    Routine CreatePrivateRoomAfterAutoLogin();
    // Checks nothing itself: creating the table has already stored the code, the fee and the
    // colour.
    void JoinCreateRoomAction() { enter(SceneNumber::fourTokenTable); }
    void JoinPrivateRoomAfterAutoLogin();
};

} // namespace marvolt
