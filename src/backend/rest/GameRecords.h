// The five calls by which Snakes and Ladders matches are recorded, and their fees and prize paid.
//
// A player's fee is taken only on a call with that player's own token. The first "end-game" decides a match,
// and every later one is told the same result. A record that nobody calls about any more is refunded.
#pragma once

#include "backend/core/Core.h"

namespace marvolt::backend {

class GameRecords {
public:
    static constexpr Seconds abandonedAfter = 60;

    explicit GameRecords(Core& core);

private:
    struct Record {
        enum class State { Open, Settled, CalledOff };

        QString code;
        QString roomGuid;
        Money fee = 0;
        std::array<UserId, 2> players;
        std::array<bool, 2> paid = {};
        State state = State::Open;
        UserId winner = 0;
        Subscription expiry = {};

        bool seats(UserId user) const { return user == players[0] || user == players[1]; }
        UserId opponentOf(UserId user) const { return players[user == players[0] ? 1 : 0]; }
    };

    using Call = Json (GameRecords::*)(const Account&, const Form&);

    void serve(const QString& name, Call call);
    Json requestGame(const Account& player, const Form& form);
    Json createRecord(const Account& player, const Form& form);
    Json keepRunning(const Account& player, const Form& form);
    Json endGame(const Account& player, const Form& form);

    Record& recordFor(const QString& roomGuid, UserId player, UserId opponent, Money fee);
    /// The player's record of this code, while it counts. The call keeps it alive, and pays the player's fee.
    Record* attend(const QString& code, UserId player);
    void callOff(Record& record);
    Json resultOf(const Record& record);

    Core& core_;
    /// By room code. Matches do not outlive the process.
    std::map<QString, Record> records_;
};

} // namespace marvolt::backend
