/*
 * Brings the player to a seat, back to it and away from it. Requests whose reply matters go
 * through ask(), which waits in a coroutine and passes the answer to a member handler. Successful
 * joins and rejoins meet in accept(), which stores the table record that later steps read.
 * rejoin() adds the turn holder and chooses between the game and the waiting room; restoreTurn()
 * then rebuilds the dice, the countdown and the move choice. The time-out is started for joins,
 * not for rejoins.
 */
#include "ludo_online/session/TableSession.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"
#include "wire/Rupees.h"

namespace marvolt {
namespace {

// Other values are a third case that each handler settles for itself: onJoined ignores them and
// lets the time-out run on, while onSceneReloadRejoined goes to the lobby.
constexpr int refused = 0;
constexpr int accepted = 1;

constexpr Seconds joinPatience = 15;
constexpr int usualWaitingTime = 120;
constexpr auto notSeated = "The connection was lost before you had a seat. Please try again.";

int statusOf(const Json& answer) {
    return answer["status"].integer();
}

} // namespace

// After the waits the hand-over decides: a rejoin if AlreadyJoined, otherwise a join by room code
// or a public one. kind.publicJoin is a pointer to member, so the table's kind selects which flag
// is read.
Routine TableSession::startUp() {
    co_await seconds(0.2);
    for (const int seat : allSeats) {
        table_.Game[seat].Life = LudoTable::MAXLIFE;
        // A reconnection may have seated the player already.
        if (table_.ISSeated) continue;
        table_.DeactivateTokensOfPlayer(seat);
        table_.hud.DeactivateCurrentPlayerDice(seat);
    }
    co_await seconds(2);

    const HandOver& handOver = table_.app.handOver;
    if (handOver.AlreadyJoined) co_return OnSceneReloadJoinPreviousGame();
    if (!(handOver.*table_.kind.publicJoin)) co_return JoinTable();
    co_await seconds(1);
    JoinPublicTabel();
}

void TableSession::ask(Pending<Json> request, AnswerHandler handler) {
    table_.start(awaitAnswer(std::move(request), handler));
}

// The answer lives in this coroutine, so the handler's reference is good only during its call;
// work that a handler defers must not capture it.
Routine TableSession::awaitAnswer(Pending<Json> request, AnswerHandler handler) {
    const Json answer = co_await request;
    messages::handleMessage([&] { (this->*handler)(answer); });
}

void TableSession::JoinTable() {
    const HandOver& handOver = table_.app.handOver;
    table_.waitingRoom.txtWaitJoinTime.clear();
    join(table_.requests.joinTable(handOver.RoomCode, handOver.LocalColor));
}

void TableSession::JoinPublicTabel() {
    const HandOver& handOver = table_.app.handOver;
    join(table_.requests.joinPublicTable(handOver.*table_.kind.publicPlayers, handOver.*table_.kind.publicFee,
                                         handOver.QuickTokens));
}

// Restarting drops the time-out of an earlier attempt, which would otherwise cut this one short.
void TableSession::join(Pending<Json> request) {
    table_.restart(joinTimeOut_, JoinTimeOut());
    ask(std::move(request), &TableSession::onJoined);
}

Routine TableSession::JoinTimeOut() {
    co_await seconds(joinPatience);
    if (!table_.IsJoinSuccess) fail("Table join time out please try again");
}

void TableSession::fail(const QString& message) {
    // After a refusal, a time-out still running would replace the server's reason with its own
    // message.
    joinTimeOut_.stop();
    table_.app.hud.HudHide();
    table_.txtJoinfaliedInfo.setText(message);
    table_.JoinfaliedUI.show();
}

void TableSession::onJoined(const Json& answer) {
    if (statusOf(answer) == refused) return fail(answer["message"].textOr());
    if (statusOf(answer) != accepted) return;

    accept(answer);
    takeSeat();
    table_.app.hud.HudHide();
    // This is a reference into the record, so the default of 120 is stored there as well as passed
    // to the waiting room.
    int& timerStart = table_.rootObject->timerStart;
    if (timerStart == 0) timerStart = usualWaitingTime;
    table_.waitingRoom.open(timerStart);
}

// The record is stored first, because the seat number, room and fee are read from it.
// IsJoinSuccess also releases the ping routine, which waits for it.
void TableSession::accept(const Json& answer) {
    table_.rootObject = messages::tableRecord(answer);
    table_.IsJoinSuccess = true;
    table_.ISSeated = true;
    table_.LOCALPLAYERID = table_.rootObject->position;
    joinTimeOut_.stop();
    table_.JoinfaliedUI.hide(); // The answer may have come after the time-out.

    const OnlinePlayClasses::Table& record = table_.rootObject->table;
    table_.txtroomcode.setText(record.room);
    // The fee is widened before the multiplication: 1000000000 for 4 players makes 4000000000,
    // more than a 32-bit int can hold.
    table_.txtRoomAmount.setText(QString::number(qint64{record.room_fee} * record.no_of_players));
    table_.waitingRoom.txtjoincode.setText("Room code : " + record.room);
    table_.waitingRoom.txtjoinamount.setText("Entry Amount : " + rupees(record.room_fee));
}

void TableSession::takeSeat() {
    table_.app.handOver.NoOfPlayer = table_.rootObject->table.no_of_players;
    table_.seating.SetColors();
    table_.seating.SetMySeat();
    table_.hud.SetPlayerUI();
}

void TableSession::Join() {
    ask(table_.requests.join(), &TableSession::onRegistered);
}

void TableSession::onRegistered(const Json& answer) {
    if (statusOf(answer) != accepted) return;
    if (answer["joined"].integer() != 1) {
        // The server holds no table for the player: a join that the line cut off never seated anyone, and the
        // player, sent back to the lobby, is told so rather than left to wonder.
        if (!table_.IsJoinSuccess) table_.app.toast.showToastOnUiThread(notSeated);
        return table_.app.scenes.load(SceneNumber::lobby);
    }
    // This answer shows that the server is heard again, so earlier unanswered pings no longer
    // count.
    table_.connection.pingCount = 0;
    OnSceneReloadJoinPreviousGame();
    BackgroundJoinPreviousGame();
}

void TableSession::disconnect() {
    table_.app.toast.showToastOnUiThread("Something went wrong please check your internet");
}

void TableSession::OnSceneReloadJoinPreviousGame() {
    ask(table_.requests.joinPrevious(), &TableSession::onSceneReloadRejoined);
}

// Local input is closed before the request goes out, so that the player does not act on a state
// that the answer will replace.
void TableSession::BackgroundJoinPreviousGame() {
    table_.hud.DisableDiceSelectionButton();
    table_.waitingRoom.close();
    table_.hud.stopLocalRoll();
    ask(table_.requests.joinPrevious(), &TableSession::onBackgroundRejoined);
}

void TableSession::JoinPreviousGame() {
    ask(table_.requests.joinPrevious(), &TableSession::onPlainRejoined);
}

void TableSession::onSceneReloadRejoined(const Json& answer) {
    if (statusOf(answer) == refused) return fail(answer["message"].textOr());
    if (statusOf(answer) != accepted)
        table_.app.scenes.load(SceneNumber::lobby);
    else if (rejoin(answer, true))
        restoreTurn(answer);
    table_.app.hud.HudHide();
}

// ISSeated is read as an argument, before rejoin() runs and sets it through accept(). Read
// afterwards it would be true each time, and a first seating in this scene would be skipped.
void TableSession::onBackgroundRejoined(const Json& answer) {
    App& app = table_.app;
    if (statusOf(answer) == refused) {
        app.hud.HudHide();
        return app.scenes.load(SceneNumber::lobby);
    }
    if (statusOf(answer) != accepted) return;

    // The app may return from the background before it has ever been seated in this scene.
    const bool running = rejoin(answer, !table_.ISSeated);
    table_.LastTurn = table_.CurrentTurn;
    if (!running) return;
    restoreTurn(answer);
    restoreDieFace();
    table_.after(2, [&app] { app.hud.HudHide(); });
}

void TableSession::onPlainRejoined(const Json& answer) {
    if (statusOf(answer) == refused) return fail(answer["message"].textOr());
    if (statusOf(answer) != accepted || !rejoin(answer, true)) return;

    App& app = table_.app;
    const int left = table_.rootObject->turn_start_at;
    table_.countdown.StartTimer(table_.CurrentTurn, left);
    // On the local player's turn the overlay stays until 5 s after the turn's time: with 12 s left
    // it goes after 17 s.
    if (table_.isLocalTurn())
        app.callBackDelay.LateCall(left + 5.0, [&app] { app.hud.HudHide(); });
    else
        app.hud.HudHide();
}

// accept() must come first, since the rest works from the record it stores. With seatAnew, the
// last colour goes into the hand-over before takeSeat() sets colours and seat.
bool TableSession::rejoin(const Json& answer, bool seatAnew) {
    accept(answer);
    const OnlinePlayClasses::RootObject& root = *table_.rootObject;
    table_.CurrentTurn = root.table.current_turn;
    if (seatAnew) {
        table_.app.handOver.LocalColor = table_.app.defaults.LASTCOLOR.get();
        takeSeat();
    }
    table_.seating.InBetWeen();

    if (root.game_started) {
        table_.waitingRoom.close();
    } else {
        table_.app.hud.HudHide();
        table_.waitingRoom.open(root.timerStart);
    }
    return root.game_started;
}

void TableSession::restoreTurn(const Json& answer) {
    const OnlinePlayClasses::RootObject& root = *table_.rootObject;
    const int seat = table_.CurrentTurn;
    std::vector<int>& dice = table_.DiceArray;

    table_.ReplaceDiceArray(answer["dices_rolled"]);
    table_.supersedeTurn();
    // DiceValue is taken before the pending entry is dropped. If the array holds 6, 6, 3 on a roll
    // turn, DiceValue is 3 and 6, 6 remain; an empty array gives 0.
    table_.DiceValue = dice.empty() ? 0 : dice.back();
    // On a roll turn the last entry stands for the die that is still to come.
    if (root.current_turn_type == "roll" && !dice.empty()) dice.pop_back();

    table_.DeactivateOtherPlayerToken(seat);
    table_.hud.showPendingDice();
    table_.hud.ShowTurn(seat);
    table_.countdown.StartTimer(seat, root.turn_start_at);
    // The choice comes last because it works on the dice restored above.
    if (table_.isLocalTurn() && root.current_turn_type == "move") table_.choice.begin();
}

// Must follow restoreTurn(), which refills the DiceArray that is read here.
void TableSession::restoreDieFace() {
    const std::vector<int>& dice = table_.DiceArray;
    const bool lastButOne = table_.rootObject->current_turn_type == "roll" && dice.size() >= 2;
    if (!dice.empty()) table_.hud.ShowDice(table_.CurrentTurn, dice.rbegin()[lastButOne ? 1 : 0], false);
    if (!table_.isLocalTurn()) table_.hud.ShowDice(table_.LOCALPLAYERID, 0, true);
}

void TableSession::leave() {
    table_.app.sound.PlayTapSound();
    // Before a join has been accepted there is no record to name the room, so the tap sound is all
    // that happens.
    if (!table_.rootObject) return;
    table_.requests.leaveTable(table_.room());
    returnToLobby();
}

void TableSession::returnToLobby() {
    table_.app.hud.ShowHud("Loading...");
    table_.app.scenes.load(SceneNumber::lobby);
}

void TableSession::knock_knock() {
    ask(table_.requests.knock(), &TableSession::onKnockAnswered);
}

// The answer only reaches the log and changes nothing at the table.
void TableSession::onKnockAnswered(const Json& answer) {
    if (statusOf(answer) == accepted) table_.app.log.write(answer["test"].string());
}

} // namespace marvolt
