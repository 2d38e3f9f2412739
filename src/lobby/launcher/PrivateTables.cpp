/*
 * Runs the two ways to a private table, both behind the session's automatic login. Creating checks
 * the balance, asks the server for a table and shows the code that comes back; the player then
 * enters from that panel. Joining takes the code from the input field. Either way the room code
 * travels to the table scene in the shared hand-over record.
 */
#include "lobby/launcher/PrivateTables.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

PrivateTables::PrivateTables(TitleScreen& lobby) : Launcher(lobby) {
    CreateColorToggles.front().setIsOn(true);
    PvtJoinColorToggle.front().setIsOn(true);
}

void PrivateTables::Action_Private_Open() {
    // The check is only started here; the panel does not wait for its reply.
    lobby_.configuration.CheckGameVersion();
    tap();
    if (lobby_.publicTables.admitsByPlayingHours()) PrivateRoomUI.show();
}

void PrivateTables::Action_A_Change_Private_PlayerBatAmount() {
    // The entries of this list are the texts "2" and "4". Choosing "4" drops the fees 2000 and
    // 3000 from the offer.
    lobby_.publicTables.offerFees(dropdownCreatePlayer.selected() == "4");
}

void PrivateTables::Action_Create_Room() {
    tap();
    lobby_.session.CustomAutoLogin([this] { start(CreatePrivateRoomAfterAutoLogin()); });
}

Routine PrivateTables::CreatePrivateRoomAfterAutoLogin() {
    txtCreatedRoomInfo.clear();
    handOver_.NoOfPlayer = dropdownCreatePlayer.selected().toInt();
    handOver_.BatAmount = dropdownCreateAmount.selected().toInt();
    // A balance equal to the fee is enough: 100 covers a fee of 100, and 99 does not. The check
    // comes before the colour is saved and before the server is asked.
    if (lobby_.balances.total() < static_cast<float>(handOver_.BatAmount))
        co_return notify("Not enough amount in both wallet to create the game.");

    handOver_.NoOfToken = 4;
    takeOnlineColor(CreateColorToggles);
    showLoading();
    // The counts and the fee are sent as text, so four players go out as "4".
    const Json table = Json::object({{"token", api_.token()},
                                     {"no_of_players", QString::number(handOver_.NoOfPlayer)},
                                     {"room_fee", QString::number(handOver_.BatAmount)},
                                     {"no_of_tokens", QString::number(handOver_.NoOfToken)}});
    const Json reply = co_await app_.socket.request("createTable", table);
    handOver_.QuickTokens = handOver_.NoOfToken;

    if (reply["status"] == 0) {
        txtCreatedRoomInfo.setText(reply["message"].textOr());
        app_.hud.HudHideFailed();
    } else if (reply["status"] == 1) {
        // The code is checked before it is stored, so an unusable reply leaves the earlier
        // RoomCode in place and does not open the panel.
        if (!reply["room"].isString()) co_return reportUnusableReply();
        handOver_.RoomCode = reply["room"].string();
        txtCreatedRoomCode.setText(handOver_.RoomCode);
        CreatedRoomUI.show();
        app_.hud.HudHideSuccess();
    }
}

void PrivateTables::Action_Created_RoomClick() {
    tap();
    app_.platform.device.copyToClipboard(handOver_.RoomCode);
}

void PrivateTables::Action_Created_RoomShare() {
    tap();
    // The share event reports the room code from this record, so it has to be set before the
    // raise.
    lobby_.appsFlyerData.roomCode = handOver_.RoomCode;
    app_.service<AppsFlyerEventController>().ShareComplete.raise(lobby_.appsFlyerData);
    app_.platform.shareSheet.share(
        {.title = "Marvolt", .subject = " ", .text = "Join the room with " + handOver_.RoomCode});
}

void PrivateTables::Action_Created_JoinRoom() {
    tap();
    JoinCreateRoomAction();
}

void PrivateTables::Action_Pvt_Join_Open() {
    inpjoinroom.clear();
    open(PvtJoinUI);
}

void PrivateTables::Action_Pvt_Join_Room() {
    tap();
    lobby_.session.CustomAutoLogin([this] { JoinPrivateRoomAfterAutoLogin(); });
}

void PrivateTables::JoinPrivateRoomAfterAutoLogin() {
    // The fee is the creator's choice, and only the server knows it.
    if (lobby_.balances.total() <= 0) return notify("Not enough amount in both wallet to join the game.");
    // An empty field ends the attempt quietly, before the saved colour or the room code is
    // touched.
    if (inpjoinroom.text().isEmpty()) return;
    takeOnlineColor(PvtJoinColorToggle);
    handOver_.RoomCode = inpjoinroom.text();
    // No request is sent from here; the scene finds the code in the hand-over record.
    enter(SceneNumber::fourTokenTable);
}

} // namespace marvolt
