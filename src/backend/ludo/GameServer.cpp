/*
 * Registers the lobby's and the tables' socket events and finds the LudoTable that each request
 * concerns. Requests reach their handlers by one of three wrappers: answerWith for the lobby,
 * onPlayer for those that need a verified session, and onSeated for those about the sender's own
 * table. Tables live in one list, which open adds to and sweeps; find passes over the closed ones.
 * A user is kept to one table at a time by asking tableOf before a seat is given.
 */
#include "backend/ludo/GameServer.h"

#include "backend/wallet/Amounts.h"

namespace marvolt::backend {
namespace {

constexpr int highestFee = 100'000;
constexpr auto cannotPay = "You do not have enough balance for this table.";
constexpr auto seatedElsewhere = "You are already playing at another table.";

// Throws JsonError for terms that are not offered, such as 3 tokens or a fee of 0, which the
// socket server turns into a refusal. Handlers therefore call it first, before they change
// anything.
TableTerms readTerms(const Json& payload, bool isPrivate) {
    const int tokens = payload["no_of_tokens"].asInteger();
    if (tokens != 2 && tokens != 4) throw JsonError("a seat has 2 or 4 tokens");
    const auto fee = readFee(payload["room_fee"].asText(), highestFee);
    if (!fee || *fee < 1) throw JsonError("an entry fee is a whole number of rupees");
    return {payload["no_of_players"].asInteger(2, rules::seatCount), tokens, *fee, isPrivate};
}

} // namespace

// `presence_` is built from `core_`, so `core_` has to stay declared before it.
GameServer::GameServer(Core& core) : core_(core) {
    serveLobby();
    serveTables();
}

void GameServer::serveLobby() {
    // The wrapped function's return value becomes the acknowledgement, so these handlers answer at
    // once and exactly once. No session is asked for here; join looks for one itself.
    const auto answerWith = [this](const QString& event, std::function<Json(const Request&)> answer) {
        core_.sockets.on(
            event, [answer = std::move(answer)](const Request& request) { request.answer(answer(request)); });
    };
    answerWith("join", [this](const Request& request) { return join(request); });
    answerWith("get_online_players", [this](const Request&) {
        return Json::object({{"status", 1}, {"count", presence_.onlineCount()}});
    });
    // Handlers are found by the exact name, and an event without one is dropped unanswered. The
    // odd spelling here, like that of "joinPublicTabel", is therefore part of the protocol.
    answerWith("srever_time", [this](const Request&) {
        return Json::object({{"status", 1}, {"server_time", serverTime()}});
    });
    answerWith("knock_knock", [](const Request& request) {
        return Json::object({{"status", 1}, {"test", request.payload["test"].textOr()}});
    });
    // A player in the background keeps the seat, and the turn clock runs on.
    answerWith("go_in_background", [](const Request&) { return success("See you soon"); });
    // This is an application event, apart from the protocol's own ping packets, and does not count
    // for the connection's keep-alive. The client gets a "pong" event and then the
    // acknowledgement.
    answerWith("ping", [this](const Request& request) {
        core_.sockets.emit(request.socket, "pong", Json::object());
        return success("pong");
    });
}

void GameServer::serveTables() {
    onPlayer("createTable", &GameServer::createTable);
    onPlayer("joinTable", &GameServer::joinPrivate);
    onPlayer("joinPublicTabel", &GameServer::joinPublic);
    onPlayer("leaveTable", &GameServer::leaveTable);

    onSeated("join_previous",
             [](LudoTable& table, int seat, const Request& request) { table.rejoin(seat, request.answer); });
    onSeated("dice_rolled",
             [](LudoTable& table, int seat, const Request& request) { table.roll(seat, request.answer); });
    onSeated("move_made", [](LudoTable& table, int seat, const Request& request) {
        table.move(seat, request.payload["token_index"].asInteger(),
                   request.payload["dice_value"].asInteger(), request.answer);
    });
    onSeated("send_emoji", [](LudoTable& table, int seat, const Request& request) {
        table.react(seat, request.payload["emoji_index"].asInteger(0, 999));
        request.answer(success("Sent"));
    });
    onSeated("requestTokens", [](LudoTable& table, int seat, const Request& request) {
        // Acknowledged first, so that the reply is ahead of whatever sendTokenList sends.
        request.answer(success("Sent"));
        table.sendTokenList(seat);
    });
}

// The account handed to the handler comes from the session, not from the payload. A session still
// waiting for its code is refused here, although join lets it in.
void GameServer::onPlayer(const QString& event, Json (GameServer::*handler)(const Account&, const Json&)) {
    core_.sockets.on(event, [this, handler](const Request& request) {
        const auto session = presence_.identify(request.socket, request.payload["token"].textOr());
        if (!session || !session->verified) return request.answer(refusal("Please log in again."));
        request.answer((this->*handler)(session->account, request.payload));
    });
}

void GameServer::onSeated(const QString& event,
                          std::function<void(LudoTable&, int, const Request&)> handler) {
    // A rejoin may also be of a table that has ended, whose end the app missed.
    const bool mayHaveEnded = event == "join_previous";
    core_.sockets.on(event, [this, handler = std::move(handler), mayHaveEnded](const Request& request) {
        // No token is read here: the connection must already have been tied to a user, as the
        // requests that go through identify do.
        const auto user = presence_.playerOn(request.socket);
        LudoTable* const table = !user ? nullptr : mayHaveEnded ? tableOrEndOf(*user) : tableOf(*user);
        // A request that names no room is taken to mean the sender's table. One that names another
        // room is refused, so that a late roll from an earlier game does not act on the present
        // one.
        if (!table || request.payload["room"].textOr(table->state().room) != table->state().room)
            return request.answer(refusal("That game is over."));
        handler(*table, *table->state().seatOf(*user), request);
    });
}

Json GameServer::join(const Request& request) {
    const auto session = presence_.identify(request.socket, request.payload["token"].textOr());
    if (!session) return refusal("Please log in again.");

    // A session that still waits for its code is let in, since a refusal would make the app forget it.
    LudoTable* const table = session->verified ? tableOrEndOf(session->account.id) : nullptr;
    // Joining again is also how a player returns after a lost connection, so the table is told.
    // Without a table the reply says `joined` 0 and 0 tokens.
    if (table) table->cameBack(*table->state().seatOf(session->account.id));
    return Json::object({{"status", 1},
                         {"server_time", serverTime()},
                         {"joined", table ? 1 : 0},
                         {"no_of_tokens", table ? table->state().terms.tokens : 0}});
}

// Opens a private room and returns its code, without admitting the creator, who takes a seat
// through joinPrivate like the guests. The balance is compared with the fee but nothing is taken
// here.
Json GameServer::createTable(const Account& player, const Json& payload) {
    const TableTerms terms = readTerms(payload, true);
    if (tableOf(player.id)) return refusal(seatedElsewhere);
    if (core_.ledger.balanceOf(player.id).total() < terms.fee) return refusal(cannotPay);

    // One empty room for each player, so that they cannot pile up.
    tables_.remove_if([&](const LudoTable& table) {
        return table.state().creator.id == player.id && table.state().players.empty();
    });
    return Json::object(
        {{"status", 1}, {"message", "Table created"}, {"room", open(terms, player).state().room}});
}

Json GameServer::joinPrivate(const Account& player, const Json& payload) {
    const QString room = payload["room"].asText().trimmed();
    LudoTable* const table = find(
        [&](const LudoTable& each) { return each.state().room == room && each.state().terms.isPrivate; });
    if (!table) return refusal("There is no table with this room code.");
    // This has to come before the tableOf check, which would find this very table and refuse a
    // player who is coming back to it. It also comes before the check for a free seat, as a
    // returning player needs none.
    if (const auto own = table->state().seatOf(player.id)) {
        table->cameBack(*own);
        return table->welcome(*own);
    }
    if (tableOf(player.id)) return refusal(seatedElsewhere);
    if (!table->hasFreeSeat()) return refusal("This table is full.");
    return seat(player, *table);
}

Json GameServer::joinPublic(const Account& player, const Json& payload) {
    const TableTerms terms = readTerms(payload, false);
    if (tableOf(player.id)) return refusal(seatedElsewhere);
    // The list is searched from the oldest table on, so waiting tables fill up before a new one is
    // opened. Terms must be equal: a player who asks for 2 tokens is not put at a table with 4.
    LudoTable* const table =
        find([&](const LudoTable& each) { return each.state().terms == terms && each.hasFreeSeat(); });
    return seat(player, table ? *table : open(terms, player));
}

Json GameServer::leaveTable(const Account& player, const Json& payload) {
    LudoTable* const table = tableOf(player.id);
    // The room must match, so that a late request to leave one table does not give up a seat at
    // the next.
    if (!table || table->state().room != payload["room"].asText())
        return refusal("You are not at this table.");
    table->leave(*table->state().seatOf(player.id));
    return success("You have left the table.");
}

// A missing seat is reported as a lack of money, so callers must have made sure that the table has
// a free one.
Json GameServer::seat(const Account& player, LudoTable& table) {
    const auto seat = table.admit(player);
    return seat ? table.welcome(*seat) : refusal(cannotPay);
}

LudoTable& GameServer::open(const TableTerms& terms, const Account& creator) {
    // Finished tables are cleared away when a new one is opened, not when they end, so the list
    // may hold some for a while. Being a std::list, it leaves pointers to the remaining tables
    // valid.
    tables_.remove_if([](const LudoTable& table) { return table.disposable(); });
    TableState state;
    state.terms = terms;
    state.creator = creator;
    // The number is drawn again while a table that is not closed has it. A closed table's number
    // may come back, which is why room lookups go through find.
    do {
        state.room = QString::number(core_.random.range(100'000, 1'000'000));
    } while (find([&](const LudoTable& table) { return table.state().room == state.room; }));
    return tables_.emplace_back(core_, presence_, manners, std::move(state));
}

LudoTable* GameServer::tableOf(UserId user) {
    return find([user](const LudoTable& table) { return table.state().seatOf(user).has_value(); });
}

LudoTable* GameServer::tableOrEndOf(UserId user) {
    if (LudoTable* const table = tableOf(user)) return table;
    // find skips closed tables, so this search goes over the list itself. A seat at a running
    // table takes precedence over an end still owed.
    const auto ended =
        std::ranges::find_if(tables_, [user](const LudoTable& table) { return table.owesEndTo(user); });
    return ended == tables_.end() ? nullptr : &*ended;
}

LudoTable* GameServer::find(const std::function<bool(const LudoTable&)>& wanted) {
    const auto found = std::ranges::find_if(
        tables_, [&](const LudoTable& table) { return !table.closed() && wanted(table); });
    return found == tables_.end() ? nullptr : &*found;
}

} // namespace marvolt::backend
