/*
 * Applies the game server's messages to the shared table, then has the HUD, board, countdown and
 * move choice follow. Handlers that open a turn store `CurrentTurn` and `DiceArray` first, because
 * `isLocalTurn` and the chips depend on them. They also call `supersedeTurn`, by which an answer
 * to an earlier roll request can tell that it is late. Slow work such as a dice animation or the
 * results is started or scheduled, so a handler does not wait for it.
 */
#include "ludo_online/turn/TurnEvents.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "ludo_rules/Choices.h"
#include "shell/App.h"

namespace marvolt {

using messages::Reading;

void TurnEvents::OnplayerJoin(const Json& message) {
    log("OnplayerJoin", message);
    const int seat = messages::seat(message["position"], Reading::Field);
    OnlinePlayClasses::User& user = table_.user(seat);

    user.name = message["name"].string();
    // Tested before `is_left` is cleared below. Without it, a newcomer who sends no profile would
    // sit behind the picture of the player who left.
    if (user.is_left) table_.hud.showStockPicture(seat);
    if (message.has("profile")) {
        user.profile_pic = message["profile"].string();
        table_.hud.LoadProfilePic(seat, user.profile_pic);
    }
    user.is_active = true;
    user.is_left = false;
    table_.hud.showName(seat, user.name);
    table_.seating.bringIntoPlay(seat);
    toast(user.name + " Join the game");
}

void TurnEvents::OnplayerLeft(const Json& message) {
    log("OnplayerLeft", message);
    const int seat = messages::seat(message["position"], Reading::Field);

    table_.user(seat).is_left = true;
    table_.seating.markAsOut(seat);
    table_.seating.takeOutOfPlay(seat);
    table_.waitingRoom.joinProfiles[seat].txtname.clear();

    // The user record keeps its name, which this toast still needs; only the waiting room card was
    // cleared.
    if (seat != table_.LOCALPLAYERID) return toast(table_.user(seat).name + " Left the game");
    toast("You loss your all life");
    table_.session.returnToLobby();
}

void TurnEvents::OnstartGame(const Json& message) {
    log("OnstartGame", message);
    table_.waitingRoom.close();
    toast("Start the game");

    // `DiceThrow` and `OnTokenListReceived` do nothing while there is no `rootObject`, and the
    // lines below take the seat in turn from it.
    table_.rootObject = messages::tableRecord(message);
    table_.CurrentTurn = table_.rootObject->position;
    table_.seating.InBetWeen();
    table_.app.hud.HudHide();
    table_.hud.ShowTurn(table_.CurrentTurn);
    table_.ISGameStarted = true;
    if (table_.isLocalTurn()) vibrate();
    table_.countdown.StartTimer(table_.CurrentTurn);
}

void TurnEvents::NewOnMakeDiceRoll(const Json& message) {
    if (table_.kind.logsTurns) log("Onmake_diceroll", message);
    table_.seating.SetTokens(message);
    table_.CurrentTurn = messages::seat(message["position"], Reading::Tree);
    table_.ReplaceDiceArray(message["dices_rolled"]);
    // From here on, a roll answer still under way no longer replaces the dice list just set.
    table_.supersedeTurn();
    table_.RemoveDice(message["dice"].asInteger());

    if (table_.isLocalTurn()) {
        table_.app.sound.PlayYourTurn();
        vibrate();
    } else {
        table_.app.sound.PlayOtherTurn();
    }
    table_.DeactivateAllPlayerToken();
    table_.hud.showPendingDice();
    table_.hud.ShowTurn(table_.CurrentTurn);
    // A request to roll gets the full time and drops a held deadline, unlike a request to move,
    // which goes through `StartMoveTimer`.
    table_.countdown.StartTimer(table_.CurrentTurn);
}

void TurnEvents::NewOnDiceRolled(const Json& message) {
    const int seat = messages::seat(message["position"], Reading::Tree);
    // Only the animation starts here. The held dice stay as they are, since their list comes with
    // the requests to roll or move.
    table_.start(table_.hud.DiceAnimation(seat, message["dice_value"].asInteger(1, 6)));
}

void TurnEvents::NewOnMakeMove(const Json& message) {
    const int seat = messages::seat(message["position"], Reading::Tree);
    table_.ReplaceDiceArray(message["dices_rolled"]);
    log("Onmake_move", message);
    table_.CurrentTurn = seat;
    table_.supersedeTurn();
    table_.board.expectMove();

    table_.hud.ShowTurn(seat);
    table_.hud.showPendingDice();
    table_.countdown.StartMoveTimer(seat);

    // The local choice begins last, once the seat, dice, turn version and countdown of this
    // request are in place.
    if (table_.isLocalTurn()) return table_.choice.begin();
    // For another seat the movable tokens are only marked. With tokens at -1, 10, 56 and -1 and a
    // single 3, that is token 1 alone.
    for (const int number : rules::movableTokens(table_.board.positionsOf(seat), table_.DiceArray))
        table_.Game[seat].Player[number].ActivetOfOther();
}

void TurnEvents::NewOnMoveMade(const Json& message) {
    log("move_made", message);
    const int seat = messages::seat(message["player_index"], Reading::Tree);
    const int number = message["token_index"].asInteger();
    table_.board.OtherMovePlayerAuto(number, message["dice_value"].asInteger(), seat);
    table_.board.DeactivateTokenForOtherPlayer(seat);
}

void TurnEvents::Ontoken_killed(const Json& message) {
    kills = OnlinePlayClasses::readKillElements(message);
    table_.board.KillToken(kills);
}

void TurnEvents::Oncomplete_turn(const Json& message) {
    const int seat = messages::seat(message["player_position"], Reading::Field);
    const int rank = message["rank"].integer();
    table_.user(seat).rank = rank;
    table_.seating.markAsFinished(seat, rank);
    table_.hud.DisableDiceSelectionButton();
}

void TurnEvents::Onlife_deduct(const Json& message) {
    table_.hud.DisableDiceSelectionButton();
    const int seat = messages::seat(message["position"], Reading::Field);

    int& life = table_.user(seat).life;
    // Never goes below zero: 3 becomes 2, while 1 and 0 both give 0.
    life = std::max(life, 1) - 1;
    table_.UIPlayer[seat].SetLife(life);
    table_.DiceArray.clear();
    table_.supersedeTurn();
    table_.UIPlayer[seat].hideChips();
    table_.board.DeactivateTokenForOtherPlayer(seat);
}

void TurnEvents::Onend_game(const Json& message) {
    // Silenced separately, because `StopTimer` leaves the ticking on. It also comes before the
    // ranks are read, so a message that cannot be read still ends the sound.
    table_.app.sound.TimerSoundoff();
    gameRanks = OnlinePlayClasses::readGameRanks(message);
    table_.countdown.StopTimer();
    table_.supersedeTurn();

    // The ranks are kept in a member because this runs half a second later, when `message` may be
    // gone. The kind of table selects which results method is called.
    table_.after(0.5, [this] {
        table_.hud.putToRest();
        table_.ExitUI.hide();
        (table_.results.*table_.kind.showResults)(gameRanks.game_data, table_.LOCALPLAYERID, table_.UIPlayer,
                                                  table_.rootObject->table.no_of_players, table_.room());
    });
}

void TurnEvents::OnTokenListReceived(const Json& message) {
    // A list without a room counts as meant for this table; one that names another room is
    // ignored.
    if (table_.rootObject && message["room"].textOr(table_.room()) == table_.room())
        table_.seating.SetTokens(message);
}

void TurnEvents::log(const QString& handler, const Json& message) {
    constexpr int longestLog = 4000;
    // Keeps the newest 4000 characters, so the oldest text is cut first, even in the middle of an
    // entry.
    LogInfo = (LogInfo + '\n' + handler + ' ' + QString::fromUtf8(message.compact())).right(longestLog);
}

void TurnEvents::toast(const QString& text) {
    table_.app.toast.showToastOnUiThread(text);
}

void TurnEvents::vibrate() {
    if (table_.app.defaults.VIBRATION.get()) table_.app.platform.device.vibrate();
}

} // namespace marvolt
