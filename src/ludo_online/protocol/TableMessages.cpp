/*
 * Checks and reshapes what the game server sends before the table uses it. Single values go
 * through small readers that can enforce a range, while a whole table record is read first and
 * then tested and completed. Failures travel as `JsonError` up to `handleMessage`, which ends that
 * message's handling quietly.
 */
#include "ludo_online/protocol/TableMessages.h"

#include "ludo_rules/Path.h"

namespace marvolt::messages {
namespace {

int wholeNumber(const Json& value) {
    return value.asInteger();
}

TokenData tokenData(const Json& entry) {
    std::vector<int> positions = readList(entry["tokens"], wholeNumber);
    TokenData data{entry["user_id"].asText()};
    // Brings the list to exactly the length of `tokenTiles`, so the copy below cannot overrun.
    // Given [5, 9], the first two tiles become 5 and 9 and the others `notGiven`; surplus
    // positions are dropped.
    positions.resize(data.tokenTiles.size(), TokenData::notGiven);
    std::ranges::copy(positions, data.tokenTiles.begin());
    std::copy_n(positions.begin(), data.Two_tokenTiles.size(), data.Two_tokenTiles.begin());
    return data;
}

} // namespace

bool isSeat(int number) {
    return number >= 0 && number < rules::seatCount;
}

bool isDie(int value) {
    return value >= 1 && value <= 6;
}

QString text(const Json& value, Reading reading) {
    return reading == Reading::Field ? value.string() : value.asText();
}

int seat(const Json& value, Reading reading) {
    constexpr int last = rules::seatCount - 1;
    return reading == Reading::Field ? value.integer(0, last) : value.asInteger(0, last);
}

int quotedInteger(const Json& value, int lowest, int highest) {
    // `string()` insists on a JSON string, and wrapping its text again lets `asInteger` convert
    // it: "7" is accepted, a bare 7 is not.
    return Json(value.string()).asInteger(lowest, highest);
}

std::vector<int> dice(const Json& array) {
    return readList(array, wholeNumber);
}

OnlinePlayClasses::RootObject tableRecord(const Json& message) {
    OnlinePlayClasses::RootObject root = OnlinePlayClasses::readRootObject(message);
    if (root.table.room.isEmpty()) throw JsonError("the table has no room");
    if (!isSeat(root.position) || !isSeat(root.table.current_turn)) throw JsonError("there is no such seat");
    // A wrong player count is merely forced into range, while a seat that does not exist rejects
    // the record. Users added by the resize are inactive, so their seats are not in play.
    root.table.no_of_players = std::clamp(root.table.no_of_players, 0, rules::seatCount);
    root.table.users.resize(rules::seatCount);
    return root;
}

std::vector<TokenData> tokenList(const Json& message) {
    return readList(message["tokens"], tokenData);
}

void handleMessage(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const JsonError&) {
        // The server's next good message puts the table right.
    }
}

} // namespace marvolt::messages
