// The entry fees of paid games. A stake is open until it is either settled or refunded, once.
//
// Settled stakes are also the record of who played what, from which histories and rankings are drawn.
#pragma once

#include "backend/core/Ledger.h"

#include <map>

namespace marvolt::backend {

enum class Game { Ludo, Snakes };

class Stakes {
public:
    struct Played {
        QString room;
        Money fee = 0;
        Money prize = 0;
        qint64 endedAt = 0;
    };

    struct Tally {
        int played = 0;
        int won = 0;
    };

    /// Games do not outlive the process, so whatever an earlier run left open is refunded here.
    Stakes(Database& database, Ledger& ledger, Clock& clock);

    /// Takes the fee, from the main wallet first. False when the player cannot pay it. A player who already
    /// has an open stake in the room does not pay again.
    bool place(Game game, const QString& room, UserId user, Money fee);

    /// Gives a stake back to the wallets that it came from.
    void refund(Game game, const QString& room, UserId user);
    void refundAll(Game game, const QString& room);

    /// Closes the room's open stakes and pays the prizes into the win wallets. Whoever is not named has lost.
    void settle(Game game, const QString& room, const std::map<UserId, Money>& prizes);

    /// Newest first.
    std::vector<Played> historyOf(UserId user, Game game);
    Tally tallyOf(UserId user);
    /// The money in open stakes.
    Money held();

private:
    std::vector<Row> openIn(Game game, const QString& room);
    void refund(const Row& stake);
    void close(const Row& stake, const QString& state, Money prize, Balance payment);

    Database& database_;
    Ledger& ledger_;
    Clock& clock_;
};

} // namespace marvolt::backend
