/*
 * Keeps one record per match in memory and moves its money through the stakes. Creating a record,
 * keeping it running and ending it all pass through `attend`, which notes the call, lets `decide`
 * act on reports already in, renews the expiry and takes the caller's fee once. Timers reach
 * `decide` as well, so a match can end without a further call. A record leaves the Open state
 * once, to Settled or CalledOff, and is erased when its expiry runs out.
 */
#include "backend/rest/GameRecords.h"

#include "backend/core/TimedWork.h"
#include "backend/wallet/Amounts.h"

namespace marvolt::backend {
namespace {

constexpr int unauthorized = 401;
constexpr int matchOver = 3;
constexpr int awaitingOpponent = 2;
constexpr Money highestFee = 100'000;
constexpr qsizetype longestRoomName = 64;
constexpr auto cannotPay = "You do not have enough balance for this entry fee.";
constexpr auto calledOff = "This match was called off, and its entry fees have been refunded.";

std::optional<Money> feeOf(const Form& form) {
    return readFee(form.value("bettingAmount"), highestFee);
}

} // namespace

GameRecords::GameRecords(Core& core, const MatchWitness& witness) : core_(core), witness_(witness) {
    serve("request-game", &GameRecords::requestGame);
    serve("create-game-record", &GameRecords::createRecord);
    serve("start-game", &GameRecords::keepRunning);
    serve("update-game-time", &GameRecords::keepRunning);
    serve("end-game", &GameRecords::endGame);
}

void GameRecords::serve(const QString& name, Call call) {
    core_.router.api(name, [this, call](const Form& form) {
        const auto player = core_.accounts.playerOf(form.value("token"));
        // Status 3 tells these callers that a match is over, so a missing session needs a status
        // of its own here.
        return player ? (this->*call)(*player, form) : reply(unauthorized, "Please log in again.");
    });
}

Json GameRecords::requestGame(const Account& player, const Form& form) {
    const auto fee = feeOf(form);
    if (!fee) return refusal("That is not a valid entry fee.");
    // Nothing is taken or held here; the balance can still change before `attend` places the fee.
    if (core_.ledger.balanceOf(player.id).total() < *fee) return refusal(cannotPay);
    return success("You can play.");
}

Json GameRecords::createRecord(const Account& player, const Form& form) {
    const auto fee = feeOf(form);
    const auto opponent = core_.accounts.byRecordId(form.value("opponentId"));
    const QString roomGuid = form.value("roomGuid");
    if (!opponent || opponent->id == player.id) return refusal("There is no such opponent.");
    if (!fee || roomGuid.isEmpty() || roomGuid.size() > longestRoomName || form.value("noOfPlayers") != "2")
        return refusal("That is not a valid match.");

    // Whichever player calls first opens the record and sets its fee. If that is 50 and the
    // opponent then asks for 100, the opponent is refused before `attend`, and so pays nothing.
    const Record& record = recordFor(roomGuid, player.id, opponent->id, *fee);
    if (record.fee != *fee) return refusal("Your opponent plays for another entry fee.");
    if (!attend(record.code, player.id)) return refusal(calledOff);
    return success("Game record created.",
                   Json::object({{"room", record.code}, {"bettingAmount", record.fee}, {"noOfPlayers", 2}}));
}

Json GameRecords::keepRunning(const Account& player, const Form& form) {
    // A settled match counts as well: its players go on calling while they look at the result.
    return attend(form.value("roomCode"), player.id) ? success("The match goes on.")
                                                     : reply(matchOver, calledOff);
}

Json GameRecords::endGame(const Account& player, const Form& form) {
    const QString status = form.value("winningStatus");
    if (status != "Y" && status != "N") return refusal("That is not a valid result.");
    // This may already settle the match on the opponent's earlier report. The new report is then
    // not noted, and the player is told the result.
    Record* const record = attend(form.value("roomCode"), player.id);
    if (!record) return refusal(calledOff);

    if (record->state == Record::State::Open) {
        // The prize is twice the fee, so a match with only one fee paid must not be settled.
        if (!record->paid[0] || !record->paid[1]) {
            callOff(*record);
            return refusal(calledOff);
        }
        auto& claim = record->claims[record->indexOf(player.id)];
        if (!claim) {
            // A report is kept as the winner it names. Between players 7 and 9, an "N" from 7 and
            // a "Y" from 9 both become 9, and so agree.
            claim = status == "Y" ? player.id : record->opponentOf(player.id);
            // Stamped only while the other report is missing, so that `reportWait` runs from the
            // first one.
            if (!record->claims[0] || !record->claims[1]) record->firstClaimAt = core_.clock.now();
        }
        decide(*record);
    }
    switch (record->state) {
    case Record::State::Settled: return success("Game ended.", resultOf(*record));
    case Record::State::CalledOff: return refusal(calledOff);
    case Record::State::Open: break;
    }
    return reply(awaitingOpponent,
                 "Your result is noted. The match is settled once your opponent reports theirs.");
}

void GameRecords::decide(Record& record, std::optional<Seconds> lookedAt, bool expires) {
    // The moment of decision is worked out anew on each run, so the look set earlier is dropped.
    record.verdict = {};
    const auto& [first, second] = record.claims;
    if (record.state != Record::State::Open || (!first && !second)) return;
    const auto shown = shownWinner(record);
    if (first && second) {
        if (*first == *second)
            record.winner = *first;
        else if (shown)
            record.winner = *shown;
        else
            return callOff(record);
    } else {
        const UserId claimed = first ? *first : *second;
        // The seat whose report is still missing.
        const int waiting = first ? 1 : 0;
        const Seconds now = core_.clock.now();
        // False as well when the room shows no winner yet.
        const bool bornOut = shown == claimed;
        // For a room the witness does not know: with a report at 100 and the opponent's last call
        // at 95, this is 115. If the opponent goes on calling, it moves up to 400 at the latest.
        Seconds dueAt = std::min(record.lastCalls[waiting] + absentAfter, record.firstClaimAt + reportWait);
        Seconds lookAt = dueAt;
        if (witness_.knows(record.roomGuid)) {
            // While the other player is in the room the report waits for theirs.
            const bool present = witness_.isIn(record.roomGuid, recordIdOf(record.players[waiting]));
            if (present) record.lastInRoom[waiting] = now;
            // Calls and presence both count: last call at 95 and last seen at 110 give 130. A
            // report that the room does not bear out has no time limit while the opponent is
            // present.
            dueAt = std::max(record.lastCalls[waiting], record.lastInRoom[waiting]) + absentAfter;
            if (bornOut)
                dueAt = std::min(dueAt, record.firstClaimAt + reportWait);
            else if (present)
                dueAt = std::numeric_limits<Seconds>::infinity();
            lookAt = present ? std::min(dueAt, now + presenceCheck) : dueAt;
        }
        // A look set for 130 that runs at 129.999 still counts as due, because the later of the
        // two times is compared. Otherwise it would only set another tiny wait.
        if (dueAt > std::max(now, lookedAt.value_or(now)) && !(expires && bornOut)) {
            record.verdict = core_.clock.after(lookAt - now, [this, code = record.code, lookAt] {
                Record& due = records_.at(code);
                doUntilSaved(core_.clock, due.verdict, [this, &due, lookAt] { decide(due, lookAt); });
            });
            return;
        }
        record.winner = claimed;
    }
    // With a fee of 50 the winner gets 100. The state changes only afterwards, so if settling
    // throws, the record stays open and can be tried again.
    core_.stakes.settle(Game::Snakes, record.code, {{record.winner, 2 * record.fee}});
    record.state = Record::State::Settled;
}

GameRecords::Record& GameRecords::recordFor(const QString& roomGuid, UserId player, UserId opponent,
                                            Money fee) {
    // The seats match in either order, so both players' calls reach the same record. One that was
    // called off is found too, and keeps refusing this pair in this room until it expires.
    for (auto& [code, record] : records_) {
        if (record.roomGuid == roomGuid && record.seats(player) && record.seats(opponent)) return record;
    }
    QString code;
    do code = QString::number(core_.random.range(100'000, 1'000'000));
    while (records_.contains(code));
    // References into a std::map stay valid when other records are added, so callers may hold on
    // to this one.
    return records_.emplace(code, Record{code, roomGuid, fee, {player, opponent}}).first->second;
}

GameRecords::Record* GameRecords::attend(const QString& code, UserId player) {
    const auto found = records_.find(code);
    if (found == records_.end() || !found->second.seats(player)) return nullptr;
    Record& record = found->second;
    // Stamped before `decide`, or a player who is calling right now could be taken for absent.
    record.lastCalls[record.indexOf(player)] = core_.clock.now();
    decide(record);
    // A call by either player replaces the timer, so the 60 seconds run from the latest one.
    record.expiry = core_.clock.after(abandonedAfter, [this, code] {
        // A result that was due before is settled first, as when the disk was full when it fell due.
        doUntilSaved(core_.clock, records_.at(code).expiry, [this, code] {
            decide(records_.at(code), {}, true);
            callOff(records_.at(code));
            records_.erase(code);
        });
    });

    bool& paid = record.paid[player == record.players[0] ? 0 : 1];
    // The paid flag keeps repeated calls from taking the fee twice. If the stake cannot be placed,
    // the whole match is called off, which also refunds an opponent who has paid.
    if (record.state == Record::State::Open && !paid) {
        paid = core_.stakes.place(Game::Snakes, code, player, record.fee);
        if (!paid) callOff(record);
    }
    return record.state == Record::State::CalledOff ? nullptr : &record;
}

std::optional<UserId> GameRecords::shownWinner(const Record& record) {
    const auto winner = witness_.winnerOf(record.roomGuid);
    // The witness knows players by record id. A winner who has neither seat in this record counts
    // as none.
    for (const UserId player : record.players) {
        if (winner && *winner == recordIdOf(player)) return player;
    }
    return std::nullopt;
}

void GameRecords::callOff(Record& record) {
    // Keeps a settled match from being refunded after its prize is paid, and makes a second call
    // harmless.
    if (record.state != Record::State::Open) return;
    core_.stakes.refundAll(Game::Snakes, record.code);
    record.state = Record::State::CalledOff;
}

// Needs a settled record, since `winner` is 0 until then. For a fee of 50 the winner's row shows 0
// lost and 100 won, the loser's 50 lost and 0 won.
Json GameRecords::resultOf(const Record& record) {
    const auto row = [this](UserId user, Money lost, Money won) {
        const Account account = core_.accounts.byId(user).value();
        return Json::object({{"username", account.username},
                             {"profilepic", core_.addressOf(account.picturePath)},
                             {"losing_amount", lost},
                             {"winning_amount", won}});
    };
    return Json::array({Json::object({{"winner", row(record.winner, 0, 2 * record.fee)},
                                      {"loser", row(record.opponentOf(record.winner), record.fee, 0)}})});
}

} // namespace marvolt::backend
