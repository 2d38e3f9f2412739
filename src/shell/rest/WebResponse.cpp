/*
 * Turns the server's JSON replies into typed records through a static `read` for each reply type.
 * The derived readers fill their base through `WebResponse::read`, which is where a reply that is
 * not an object is refused. Small helpers decide what an absent member becomes, so the readers
 * only list field names. Once a match has ended, the winner and loser are looked up in the list
 * that was read, not in the JSON.
 */
#include "shell/rest/WebResponse.h"

namespace marvolt {
namespace {

// The limits apply only to a member that is present; an absent one gives 0 without being checked.
int integerOf(const Json& member, int lowest = INT_MIN, int highest = INT_MAX) {
    return member.isPresent() ? member.asInteger(lowest, highest) : 0;
}

QString textOf(const Json& member) {
    return member.isPresent() ? member.asText() : QString();
}

// No object means no player. An object without a name still gives a record, whose empty `username`
// makes `firstNamed` pass over it.
std::optional<WinLostData> readPlayer(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    return WinLostData{textOf(json["username"]), textOf(json["profilepic"]), integerOf(json["losing_amount"]),
                       integerOf(json["winning_amount"])};
}

std::optional<WinLostData> firstNamed(const std::vector<WinLostItem>& items,
                                      std::optional<WinLostData> WinLostItem::* side) {
    for (const WinLostItem& item : items) {
        if (item.*side && !(item.*side)->username.isEmpty()) return item.*side;
    }
    return std::nullopt;
}

} // namespace

WebResponse WebResponse::read(const Json& json) {
    if (!json.isObject()) throw JsonError("the reply is not a JSON object");
    return {integerOf(json["status"]), textOf(json["message"])};
}

CreateGameRecordResponse CreateGameRecordResponse::read(const Json& json) {
    // The limits keep `GetTotalGameAmount` within an int: a bet of at most 536870911 times 4
    // players is 2147483644, just below INT_MAX.
    constexpr int mostPlayers = 4;
    const Json& data = json["data"];
    return {WebResponse::read(json),
            {integerOf(data["bettingAmount"], 0, INT_MAX / mostPlayers),
             integerOf(data["noOfPlayers"], 0, mostPlayers), textOf(data["room"])}};
}

std::optional<WinLostData> WinLostResponse::GetWinnerData() const {
    return firstNamed(data, &WinLostItem::winner);
}

std::optional<WinLostData> WinLostResponse::GetLoserData() const {
    return firstNamed(data, &WinLostItem::loser);
}

WinLostResponse WinLostResponse::read(const Json& json) {
    const auto readItem = [](const Json& item) {
        return WinLostItem{readPlayer(item["winner"]), readPlayer(item["loser"])};
    };
    // When `data` is not an array it is read as an empty list, so the status and message survive
    // and both lookups find nobody.
    return {WebResponse::read(json),
            readList(json["data"].isArray() ? json["data"] : Json::array(), readItem)};
}

LoginResponse LoginResponse::read(const Json& json) {
    return {WebResponse::read(json), {textOf(json["data"]["token"])}};
}

VerifyOtpResponse VerifyOtpResponse::read(const Json& json) {
    const auto text = [&](const char* key) { return textOf(json["data"][key]); };
    return {WebResponse::read(json),
            {text("_id"), text("name"), text("username"), text("email"), text("profilepic"), text("token"),
             text("mobileno"), text("referral_code")}};
}

} // namespace marvolt
