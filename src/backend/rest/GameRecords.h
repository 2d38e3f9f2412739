// The five calls by which Snakes and Ladders matches are recorded, and their fees and prize paid.
//
// A player's fee is taken only on a call with that player's own token. A match is decided by the two
// "end-game" reports when they agree; when both claim the same win or the same loss, by the first ending in
// the match's room, and where it shows none the match is called off. One report decides alone only once the
// opponent has left the room and stopped calling about the match. Every later report is told the result. A
// record that nobody calls about any more is refunded.
#pragma once

#include "backend/core/Core.h"
#include "backend/rest/MatchWitness.h"

namespace marvolt::backend {

class GameRecords {
public:
    static constexpr Seconds abandonedAfter = 60;
    /// A player who has been out of the match's room and has not called about the match for this long has
    /// left it. A match in play calls every 5 s.
    static constexpr Seconds absentAfter = 20;
    /// How long a player who is still there has to report, once the opponent has, where the room's first
    /// ending bears the report out or the room is not one of our relay's.
    static constexpr Seconds reportWait = 5 * 60;
    /// Nobody tells the records when a member leaves a room: they look again this often.
    static constexpr Seconds presenceCheck = 5;

    GameRecords(Core& core, const MatchWitness& witness);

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
        /// The winner that each player's report names; the first report of a player stands.
        std::array<std::optional<UserId>, 2> claims = {};
        std::array<Seconds, 2> lastCalls = {};
        /// When each player was last seen in the match's room.
        std::array<Seconds, 2> lastInRoom = {};
        Seconds firstClaimAt = 0;
        Subscription expiry = {};
        /// Decides on the one report that there is, if nothing changes before then.
        Subscription verdict = {};

        bool seats(UserId user) const { return user == players[0] || user == players[1]; }
        int indexOf(UserId user) const { return user == players[0] ? 0 : 1; }
        UserId opponentOf(UserId user) const { return players[1 - indexOf(user)]; }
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
    /// Settles or calls off the match once its reports allow it, else waits for the moment when they will.
    /// `lookedAt` is the moment for which the look was set, which the clock, counting in fractions, may show
    /// a hair early. A record that `expires` settles on a lone report that the room bears out.
    void decide(Record& record, std::optional<Seconds> lookedAt = {}, bool expires = false);
    /// The player whom the room's first ending makes the winner, once the room shows one.
    std::optional<UserId> shownWinner(const Record& record);
    QString recordIdOf(UserId user) { return core_.accounts.byId(user).value().recordId; }
    void callOff(Record& record);
    Json resultOf(const Record& record);

    Core& core_;
    const MatchWitness& witness_;
    /// By room code. Matches do not outlive the process.
    std::map<QString, Record> records_;
};

} // namespace marvolt::backend
