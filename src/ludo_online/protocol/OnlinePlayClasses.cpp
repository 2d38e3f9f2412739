/*
 * Fills the message records from JSON by overloading `read` on the type of the target. `Fields`
 * looks up a key and passes its value to the matching overload, which for a record makes a
 * `Fields` of its own and for a list reads item by item, so one call at the top walks the whole
 * message. An exception at any depth leaves the public reader before it returns, so callers never
 * receive a half-filled record.
 */
#include "ludo_online/protocol/OnlinePlayClasses.h"

namespace marvolt::OnlinePlayClasses {
namespace {

void read(const Json& json, int& field) {
    field = json.integer();
}

void read(const Json& json, bool& field) {
    field = json.boolean();
}

void read(const Json& json, QString& field) {
    field = json.string();
}

// Declared ahead because ordinary name lookup inside the templates below finds only the overloads
// that come before them. A new record type needs its line here too.
void read(const Json& json, User& user);
void read(const Json& json, Table& table);
void read(const Json& json, DeadToken& dead);
void read(const Json& json, GameData& row);

template <class Item>
void read(const Json& json, std::vector<Item>& list) {
    // Each item is appended with its defaults and then filled in place. The dead tokens
    // [{"user":1,"token":2},{"user":3}] give two entries, the second with token 0.
    for (const Json& item : json.items()) read(item, list.emplace_back());
}

/// Fills the fields of a record from those keys that the object has.
class Fields {
public:
    explicit Fields(const Json& object) : object_(object) {
        // Checked first, since every key is optional: without it, a value of the wrong kind could
        // pass for a record full of defaults.
        if (!object.isObject()) throw JsonError("expected an object");
    }

    void operator()(const char* key, auto& field) const {
        if (object_.has(key)) read(object_[key], field);
    }

private:
    // Only a reference, so a `Fields` must not outlive the JSON it was made from. Here each one is
    // a local of the function that was given the value.
    const Json& object_;
};

// Values are stored as they come, with no check of their range. `messages::tableRecord` tests the
// seats of the whole record afterwards.
void read(const Json& json, User& user) {
    const Fields take(json);
    take("name", user.name);
    take("id", user.id);
    take("numeric_id", user.numeric_id);
    take("profile_pic", user.profile_pic);
    take("position", user.position);
    take("is_active", user.is_active);
    take("is_done", user.is_done);
    take("is_left", user.is_left);
    take("six_rolled", user.six_rolled);
    take("rank", user.rank);
    take("tokens", user.tokens);
    take("life", user.life);
}

void read(const Json& json, Table& table) {
    const Fields take(json);
    take("room", table.room);
    take("created_by", table.created_by);
    take("room_fee", table.room_fee);
    take("no_of_players", table.no_of_players);
    take("users", table.users);
    take("current_turn", table.current_turn);
    take("players_done", table.players_done);
    take("players_won", table.players_won);
    take("room_type", table.room_type);
}

void read(const Json& json, DeadToken& dead) {
    const Fields take(json);
    take("user", dead.user);
    take("token", dead.token);
}

void read(const Json& json, GameData& row) {
    const Fields take(json);
    take("player_index", row.player_index);
    take("rank", row.rank);
    take("amount", row.amount);
    take("name", row.name);
    take("numeric_id", row.numeric_id);
}

} // namespace

RootObject readRootObject(const Json& json) {
    RootObject root;
    const Fields take(json);
    take("status", root.status);
    take("message", root.message);
    take("table", root.table);
    take("position", root.position);
    take("turn_start_at", root.turn_start_at);
    take("dice", root.dice);
    take("game_started", root.game_started);
    take("current_turn_type", root.current_turn_type);
    take("timerStart", root.timerStart);
    return root;
}

KillElements readKillElements(const Json& json) {
    KillElements kills;
    const Fields take(json);
    take("room", kills.room);
    take("dead_tokens", kills.dead_tokens);
    return kills;
}

GameRanks readGameRanks(const Json& json) {
    GameRanks ranks;
    const Fields take(json);
    take("room", ranks.room);
    take("game_data", ranks.game_data);
    return ranks;
}

} // namespace marvolt::OnlinePlayClasses
