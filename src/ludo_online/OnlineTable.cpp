/*
 * Connects the server's events to the parts of the table that handle them, and gives those parts
 * shared operations on the dice and tokens. In-game events pass a check of the room first, while
 * connection events and a few others go straight through. `rootObject` stays empty until a table
 * is joined, so whatever needs the room or a user tests it beforehand. Changes that make an
 * offered move out of date go through `supersedeTurn`.
 */
#include "ludo_online/OnlineTable.h"

#include "engine/Files.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

namespace marvolt {
namespace {

using messages::Reading;

constexpr QRgb vineGreen = 0x17AE57;
/// The vine winds along the bottom edge of the stage.
constexpr std::array<QPointF, 8> vineCourse{
    {{-60, 890}, {20, 975}, {110, 905}, {200, 965}, {340, 965}, {430, 905}, {520, 975}, {600, 890}}};

} // namespace

// `kind` is kept as a reference, so the argument must outlive the table; the derived tables pass
// constants with static storage.
OnlineTable::OnlineTable(App& app, const TableKind& kind)
    : LudoTable(app, "Marvolt/LudoOnline/OnlineTableView", kind.tokens),
      kind(kind),
      animals(app.clock, app.random) {
    chooser.containerRaise = kind.popupRaise;
    vine.setColor(vineGreen);
    vine.setWidth(3);
    vine.numberOfPoints = 10;
    vine.layThrough(vineCourse);
    seating.layEmptyTable();
    listen(app.platform.lifecycle.backKey, [this] {
        if (ISSeated) Action_Open_Exit();
    });
    // The handlers are registered before the connection is woken, so that an event it brings finds
    // them in place.
    SubscribeEvent();
    connection.wake();
}

void OnlineTable::begin() {
    start(session.startUp());
}

void OnlineTable::SubscribeEvent() {
    // Dropping the old handlers first makes a repeated call harmless; otherwise each event would
    // be handled twice.
    UnSubscribeEvent();

    // An in-game event counts only at the joined table whose room it names.
    const auto inRoom = [this](const QString& event, Reading reading, auto handler, auto& part) {
        on(event, [this, reading, handler, &part](const Json& message) {
            // The test of `rootObject` must come first, because `room()` dereferences it. Messages
            // for another room are dropped silently.
            if (rootObject && messages::text(message["room"], reading) == room()) (part.*handler)(message);
        });
    };
    const auto logged = [this](const QString& event, const QString& prefix) {
        on(event, [this, prefix](const Json& message) { app.log.writeReply(prefix, message.compact()); });
    };

    on("connect", [this](const Json&) { session.connect(); });
    logged("connect_error", "connect_error :");
    on("disconnect", [this](const Json&) { session.disconnect(); });
    inRoom("playerJoin", Reading::Field, &TurnEvents::OnplayerJoin, events);
    inRoom("playerLeft", Reading::Field, &TurnEvents::OnplayerLeft, events);
    inRoom("startGame", Reading::Field, &TurnEvents::OnstartGame, events);
    inRoom("make_diceroll", Reading::Tree, &TurnEvents::NewOnMakeDiceRoll, events);
    inRoom("dice_rolled", Reading::Tree, &TurnEvents::NewOnDiceRolled, events);
    inRoom("make_move", Reading::Tree, &TurnEvents::NewOnMakeMove, events);
    inRoom("move_made", Reading::Tree, &TurnEvents::NewOnMoveMade, events);
    inRoom("token_killed", Reading::Field, &TurnEvents::Ontoken_killed, events);
    inRoom("complete_turn", Reading::Field, &TurnEvents::Oncomplete_turn, events);
    inRoom("end_game", Reading::Field, &TurnEvents::Onend_game, events);
    inRoom("received_emoji", Reading::Field, &Reactions::Onreceived_emoji, reactions);
    inRoom("life_deduct", Reading::Field, &TurnEvents::Onlife_deduct, events);
    // This one skips the room test, so it can be called before a table has been joined.
    on("tokenList", [this](const Json& message) { events.OnTokenListReceived(message); });
    on("pong", [this](const Json&) { connection.OnPongReceived(); });
    logged("knock_knock_Room", "OnKnock_Knock_Room :");
    logged("knock_knock_Global", "OnKnock_Knock_Global :");
}

void OnlineTable::on(const QString& event, std::function<void(const Json&)> handler) {
    // The subscription lasts as long as its entry in `handlers_`. That list is the last member
    // declared and so the first destroyed, which ends the subscriptions before the parts that
    // their handlers refer to are gone.
    handlers_.push_back(app.socket.on(event, [handler = std::move(handler)](const Json& message) {
        messages::handleMessage([&] { handler(message); });
    }));
}

void OnlineTable::Action_Skip() {
    app.sound.PlayTapSound();
    // A tap during a move is heard but changes nothing.
    if (MoveInProgress) return;
    DeactivateTokensOfPlayer(CurrentTurn);
    referee.chargeMissedTurn(CurrentTurn);
    DiceArray.clear();
    DiceValue = 0;
    stopAllRoutines();
}

void OnlineTable::ReplaceDiceArray(const Json& array) {
    DiceArray = messages::dice(array);
}

void OnlineTable::RemoveDice(int diceValue) {
    // Only one die goes: removing 6 from 6, 6, 3 leaves 6, 3. A value that is not held must not
    // reach `erase`, which does not accept the end iterator.
    if (const auto die = std::ranges::find(DiceArray, diceValue); die != DiceArray.end())
        DiceArray.erase(die);
}

void OnlineTable::supersedeTurn() {
    // Code that waits for an answer can compare the count from before the wait with the one after
    // it, and so notice that the turn has been restated.
    ++turnVersion;
    choice.withdraw();
}

void OnlineTable::ActivateTokensOfPlayer(int indexOfPlayer, const std::vector<int>& tokenIndexes) {
    // The numbers count from 0 within the seat, so a two-token table accepts only 0 and 1.
    for (const int number : tokenIndexes) Game[indexOfPlayer].Player.at(number).ActiveMe();
}

void OnlineTable::DeactivateTokensOfPlayer(int indexOfPlayer) {
    for (Player_Ludo& token : Game[indexOfPlayer].Player) token.DeActiveMe();
}

void OnlineTable::DisableTokensOfPlayer(int indexOfPlayer) {
    for (Player_Ludo& token : Game[indexOfPlayer].Player) token.DisableToken();
}

void OnlineTable::DeactiveTokensOfPlayer(int playerId) {
    // `user` reads `rootObject`, so before a join this does nothing. The plain
    // `DeactivateTokensOfPlayer` has no such condition.
    if (rootObject && user(playerId).inPlay()) DeactivateTokensOfPlayer(playerId);
}

void OnlineTable::DeactivateAllPlayerToken() {
    for (const int seat : allSeats) DeactiveTokensOfPlayer(seat);
}

void OnlineTable::DeactivateOtherPlayerToken(int currentPlayer) {
    for (const int seat : allSeats) {
        if (seat != currentPlayer) DeactiveTokensOfPlayer(seat);
    }
}

void OnlineTable::RequestForTokenList() {
    if (rootObject) requests.requestTokens(room());
}

void OnlineTable::TestingTokenMech() {
    const auto text = readFile("Assets/Temp.json");
    // Parsing happens inside `handleMessage`, as it does for the work on a server message, and a
    // missing file or an unjoined table skips it.
    if (text && rootObject) messages::handleMessage([&] { seating.SetTokens(Json::parse(*text)); });
}

Routine TwoTokenGame::WinningAnimation(Player_Ludo&, int) {
    co_await seconds(0.11);
}

std::optional<int> TwoTokenGame::PickOneRandomNum() {
    if (RandomNum.empty()) return std::nullopt;
    // The upper bound is exclusive: five entries give offsets 0 to 4. The empty list has already
    // returned, so there is an entry to draw.
    const auto drawn = RandomNum.begin() + app.random.range(0, static_cast<int>(RandomNum.size()));
    // The number is copied out first, because `erase` invalidates the iterator. The entry is gone
    // afterwards, so repeated draws use up the list.
    const int number = *drawn;
    RandomNum.erase(drawn);
    return number;
}

} // namespace marvolt
