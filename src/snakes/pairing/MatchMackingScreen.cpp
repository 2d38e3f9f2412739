/*
 * Gets the player into a room, waits for an opponent under a two-minute count, and pairs with
 * whoever is found. The side that joins an existing room pairs from `onRoomJoined`, the side
 * already waiting from `playerEntered`; both go through `pairWith`. Once the game record exists,
 * the room's master loads the match scene. Failures end in `giveUp`, which leaves the room and
 * goes home.
 */
#include "snakes/pairing/MatchMackingScreen.h"

namespace marvolt::snakes {
namespace {

constexpr int searchSeconds = 120;
constexpr int lastChanceToLeave = 15;
constexpr auto opponentLost = "The opponent could not connect please try again.";
constexpr auto wentWrong = "Something went wrong please try again.";

} // namespace

MatchMackingScreen::MatchMackingScreen(App& app, RoomHelper& kit, PlayerJoinedCallback& pairing)
    : SnakesBehaviour(app), kit_(kit) {
    Player1Name.setText(app.defaults.USERNAME.get());
    // The other client reads this nickname in `pairWith` and shows it as its opponent's name.
    rooms_.setNickname(Player1Name.text());
    showMyPicture(Player1Profile);

    listen(pairing.gameRecordCreated, std::bind_front(&MatchMackingScreen::GameRecordCreated, this));
    listen(app.platform.lifecycle.backKey, [this] { OnBackButtonClicked(); });
    listen(rooms_.playerEntered, [this](const RoomMember& newcomer) {
        // Once the screen is hidden, a newcomer must not start a pairing.
        if (!canvas.visible()) return;
        pairWith(newcomer);
        start(LoadAvatar(record_.OpponentProfilePic, Player2Profile));
    });
    listen(rooms_.playerLeft, [this](const RoomMember&) { giveUp(opponentLost); });
    listen(rooms_.leftRoom, [this] {
        // Loads the boot scene only while backing out is allowed; when the search runs out,
        // `countDown` loads it itself.
        if (canvas.visible() && isRoomJoinTimeAvailable()) app_.scenes.load(SceneNumber::boot);
    });
}

void MatchMackingScreen::Show() {
    showWaiting();
    OnSetActive(true);
}

void MatchMackingScreen::showRematch() {
    // Set before the wait begins, so that `pairWith` turns away anyone but the last opponent.
    awaitedId_ = record_.OpponentID;
    Player2Name.setText(record_.OpponentName);
    start(LoadAvatar(record_.OpponentProfilePic, Player2Profile));
    showWaiting();
}

void MatchMackingScreen::showWaiting() {
    canvas.show();
    setFee(record_.batAmount);
    timer = searchSeconds;
    // Replaces a count that is still running, so two never lower `timer` together.
    restart(countdown_, countDown());
}

void MatchMackingScreen::Hide() {
    canvas.hide();
    countdown_.stop();
}

void MatchMackingScreen::OnSetActive(bool active) {
    if (!active) return Hide();
    SearchOnlinePlayer();
    canvas.show();
}

void MatchMackingScreen::SearchOnlinePlayer() {
    // A failed search is only logged here. The screen goes on waiting until the count ends it.
    kit_.JoinRandomRoom([this] { app_.log.write("Searching for an opponent"); },
                        [this](bool existing) { onRoomJoined(existing); },
                        [this](const QString& message) { app_.log.write(message); });
}

void MatchMackingScreen::onRoomJoined(bool existing) {
    // With nobody else there after all, this side waits as if it had created the room.
    if (const RoomMember* const opponent = rooms_.otherMember(); existing && opponent) pairWith(*opponent);
}

void MatchMackingScreen::pairWith(const RoomMember& opponent) {
    const QString opponentId = opponent.properties[PlayerKey::opponentId].textOr();
    // Checked before the record is touched, so a stranger does not overwrite the opponent who is
    // awaited. A member without an id counts as a stranger here.
    if (!awaitedId_.isEmpty() && opponentId != awaitedId_) return giveUp(opponentLost);
    record_.OpponentName = opponent.nickname;
    record_.OpponentProfilePic = opponent.properties[PlayerKey::profilePic].textOr();
    record_.OpponentID = opponentId;
    Player2Name.setText(opponent.nickname);
    setPaired(true);
    ExitUI.hide();

    // Closed as soon as two have met, before this side's details are written, to keep a third
    // player out.
    MakeRoomClose();
    restart(checkPlayer, watchPresence());
    const QString myId = app_.defaults.MYUSERID.get();
    rooms_.setRoomProperties({{RoomKey::opponentId, myId},
                              {RoomKey::profilePic, app_.defaults.AvatarLink.get()},
                              {RoomKey::gameIdOf(myId), "0"}});
}

void MatchMackingScreen::GameRecordCreated(bool created, const QString& roomCode, const QString& pot) {
    if (!created) return giveUp(wentWrong);
    // Written before the master loads the match, so that the code and the amount go ahead of the
    // change of scene.
    rooms_.setRoomProperties({{RoomKey::roomCode, roomCode}, {RoomKey::totalGameAmount, pot}});
    if (!rooms_.isMaster()) return;
    // The watch on the opponent's presence belongs to this screen and is stopped before the match
    // takes over.
    _cancelInvokeRepeating();
    rooms_.loadScene(SceneName::snakesMatch);
}

Routine MatchMackingScreen::countDown() {
    co_await nextFrame();
    while (timer > 0) {
        // 120 reads "02:00" and 65 reads "01:05".
        TimerText.setText(QString::asprintf("%02d:%02d", timer / 60, timer % 60));
        --timer;
        co_await seconds(1);
        // Tested after the second has passed: the tick that shows 00:16 leaves `timer` at 15, so
        // backing out ends about 105 s after the start.
        setIsRoomJoinTimeAvailable(timer > lastChanceToLeave);
    }
    co_await nextFrame();
    OnExitYesButtonClicked();
    setIsRoomJoinTimeAvailable(true);
    app_.scenes.load(SceneNumber::boot);
}

void MatchMackingScreen::OnBackButtonClicked() {
    // The exit is offered only while nobody else is in the room; from then on leaving would break
    // up a pairing.
    if (canvas.visible() && !rooms_.otherMember() && isRoomJoinTimeAvailable()) ExitUI.show();
}

void MatchMackingScreen::OnExitYesButtonClicked() {
    rooms_.leaveRoom(true);
    goHome();
}

void MatchMackingScreen::giveUp(const QString& notice) {
    app_.toast.showToastOnUiThread(notice);
    OnExitYesButtonClicked();
}

void MatchMackingScreen::OnStartGame() {
    const Json& properties = rooms_.room().properties;
    const QStringList states{
        properties[RoomKey::gameIdOf(app_.defaults.MYUSERID.get())].textOr(),
        properties[RoomKey::gameIdOf(properties[RoomKey::opponentId].textOr())].textOr()};
    if (states.contains(QString())) return;
    if (states.contains("3")) return giveUp(wentWrong);
    if (states.count("1") == 2 && rooms_.isMaster()) rooms_.loadScene(SceneName::snakesMatch);
}

} // namespace marvolt::snakes
