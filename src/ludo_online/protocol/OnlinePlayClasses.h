// The records into which whole messages of the game server are read. Each field is named after its JSON key.
#pragma once

#include "ludo/results/GameData.h"
#include "wire/Json.h"

#include <QHash>
#include <QUrl>

namespace marvolt::OnlinePlayClasses {

/// One seat.
struct User {
    QString name;
    QString id;
    QString numeric_id;
    QString profile_pic;
    int position = 0;
    bool is_active = false;
    bool is_done = false;
    bool is_left = false;
    int six_rolled = 0;
    /// 1 for the first to finish, 0 while the seat plays.
    int rank = 0;
    /// Path indexes, in token order.
    std::vector<int> tokens;
    int life = 0;

    bool inPlay() const { return is_active && !is_left; }
};

struct Table {
    QString room;
    QString created_by;
    int room_fee = 0;
    int no_of_players = 0;
    /// Entry s is seat s, whether or not anybody sits there.
    std::vector<User> users;
    int current_turn = 0;
    int players_done = 0;
    int players_won = 0;
    QString room_type;
};

/// The answer to a join or a rejoin, and "startGame".
struct RootObject {
    int status = 0;
    QString message;
    Table table;
    /// In an answer the local seat; in "startGame" the seat that begins.
    int position = 0;
    /// The seconds that are left of the running turn.
    int turn_start_at = 0;
    int dice = 0;
    bool game_started = false;
    /// "roll" or "move".
    QString current_turn_type;
    /// The seconds that are left in the waiting room.
    int timerStart = 0;
};

struct DeadToken {
    /// The seat.
    int user = 0;
    int token = 0;
};

struct KillElements {
    QString room;
    std::vector<DeadToken> dead_tokens;
};

struct GameRanks {
    QString room;
    std::vector<GameData> game_data;
};

struct WinList {
    QString room;
    std::vector<int> ranks;
};

/// The frames of one reaction. Only its index travels.
struct Emoji {
    QList<QUrl> sprites;
};

struct ScoketCallback {
    int status = 0;
    QString message;
};

/// Texts kept under keys; a key that was never set gives the empty text.
class Session {
public:
    void Set(const QString& key, const QString& value) { values_.insert(key, value); }
    QString Get(const QString& key) const { return values_.value(key); }

private:
    QHash<QString, QString> values_;
};

// A missing key leaves its field at 0, false or empty. A key of the wrong type raises `JsonError`.

RootObject readRootObject(const Json& json);
KillElements readKillElements(const Json& json);
GameRanks readGameRanks(const Json& json);

} // namespace marvolt::OnlinePlayClasses
