/*
 * Packs each thing the table wants to say into a named event with a JSON object, where one is
 * needed, and hands it to the app's socket. Calls made with `request` return a `Pending` for the
 * acknowledgement, while those made with `emit` give the caller nothing to wait for. The `text`
 * helpers turn numbers and lists into strings on the way.
 */
#include "ludo_online/protocol/TableRequests.h"

#include "shell/App.h"

namespace marvolt {
namespace {

QString text(int number) {
    return QString::number(number);
}

QString text(const std::vector<int>& numbers) {
    // The list becomes JSON text inside one string, not a JSON array: the dice 6 and 3 travel as
    // "[6,3]".
    return QString::fromLatin1(Json::arrayOf(numbers).compact());
}

} // namespace

Pending<Json> TableRequests::join() {
    return app_.socket.request("join", Json::object({{"token", token()}}));
}

Pending<Json> TableRequests::joinTable(const QString& room, int color) {
    return app_.socket.request("joinTable",
                               Json::object({{"token", token()}, {"room", room}, {"color", text(color)}}));
}

Pending<Json> TableRequests::joinPublicTable(int players, int fee, int tokens) {
    // The event name is part of the protocol and has to go out exactly as spelled here.
    return app_.socket.request("joinPublicTabel", Json::object({{"token", token()},
                                                                {"no_of_players", text(players)},
                                                                {"room_fee", text(fee)},
                                                                {"no_of_tokens", text(tokens)}}));
}

Pending<Json> TableRequests::joinPrevious() {
    // Sends no payload, so unlike the other joins it carries neither the player's key nor a room.
    return app_.socket.request("join_previous");
}

Pending<Json> TableRequests::roll(const QString& room, const std::vector<int>& pendingDice) {
    return app_.socket.request("dice_rolled",
                               Json::object({{"room", room}, {"pending_dices", text(pendingDice)}}));
}

// The parameter `token` is the number of a piece and hides the member function `token()`, which
// gives the player's key. This message names the player by seat and does not send the key.
Pending<Json> TableRequests::move(const QString& room, int seat, int token, int die,
                                  const std::vector<int>& pendingDice) {
    return app_.socket.request("move_made", Json::object({{"room", room},
                                                          {"player_index", text(seat)},
                                                          {"token_index", text(token)},
                                                          {"dice_value", text(die)},
                                                          {"pending_dices", text(pendingDice)}}));
}

Pending<Json> TableRequests::ping(int pingCount) {
    // The remainder keeps the number below 1'000'000'007: a count of exactly that value is sent as
    // "0".
    return app_.socket.request("ping", Json::object({{"pingCount", text(pingCount % 1'000'000'007)}}));
}

Pending<Json> TableRequests::knock() {
    return app_.socket.request("knock_knock", Json::object({{"test", "Hello"}}));
}

void TableRequests::sendEmoji(const QString& room, int seat, int reaction) {
    app_.socket.emit(
        "send_emoji",
        Json::object({{"room", room}, {"position", text(seat)}, {"emoji_index", text(reaction)}}));
}

void TableRequests::leaveTable(const QString& room) {
    app_.socket.emit("leaveTable", Json::object({{"token", token()}, {"room", room}}));
}

void TableRequests::goInBackground() {
    app_.socket.emit("go_in_background");
}

void TableRequests::requestTokens(const QString& room) {
    // Nothing is returned here, so the caller cannot await the tokens and must take them from a
    // later message.
    app_.socket.emit("requestTokens", Json::object({{"room", room}}));
}

QString TableRequests::token() const {
    // Read from the settings for each message, so a key that has changed is used from the next
    // request on.
    return app_.defaults.AUTH_KEY.get();
}

} // namespace marvolt
