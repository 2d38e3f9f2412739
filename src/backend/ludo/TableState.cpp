/*
 * Answers questions about one table and turns it into the JSON its players receive. Seat data
 * comes from the running game, or from a made-up starting seat while the table fills, so the same
 * code serves both stages. The messages and the prizes all read seats through that one lookup.
 * Nothing here changes the table.
 */
#include "backend/ludo/TableState.h"

namespace marvolt::backend {

std::vector<int> TableState::seatsInUse() const {
    if (terms.players == 2) return {0, 2};
    std::vector<int> seats{0, 1, 2, 3};
    // Three players get seats 0, 1 and 2; four keep the whole list.
    seats.resize(terms.players);
    return seats;
}

std::optional<int> TableState::seatOf(UserId user) const {
    for (const auto& [seat, player] : players) {
        // A player who leaves a running game stays in the map, so the left flag has to be checked
        // too.
        if (player.account.id == user && !seatState(seat).left) return seat;
    }
    return std::nullopt;
}

LudoGame::Seat TableState::seatState(int seat) const {
    if (game) return game->seat(seat);
    // Empty seats get their tokens in the yard as well, so each row of the table has a full token
    // list.
    return {.taken = players.contains(seat), .tokens = std::vector(terms.tokens, rules::yard)};
}

std::map<int, Money> TableState::prizes() const {
    // The app calls second and third place winners only at a table of four. The first takes what is left.
    const std::map<int, Money> percentByRank =
        terms.players == 4 ? std::map<int, Money>{{2, 30}, {3, 20}} : std::map<int, Money>{};
    const Money pot = terms.fee * terms.players;

    std::map<int, Money> prizes;
    Money rest = pot;
    // With four players and a fee of 100 the pot is 400: second gets 120, third 80, and 200 is
    // left for the first. At smaller tables the first takes everything.
    for (const auto& [seat, player] : players) {
        const auto share = percentByRank.find(seatState(seat).rank);
        if (share == percentByRank.end()) continue;
        prizes[seat] = pot * share->second / 100;
        rest -= prizes[seat];
    }
    // This needs a second pass, because the first may sit before the others and the rest is known
    // only after their shares are taken off.
    for (const auto& [seat, player] : players) {
        if (seatState(seat).rank == 1) prizes[seat] = rest;
    }
    return prizes;
}

Json TableState::describe() const {
    Json::Array users;
    int done = 0;
    int won = 0;
    for (int seat = 0; seat < rules::seatCount; ++seat) {
        const LudoGame::Seat state = seatState(seat);
        const Player player = playerAt(seat);
        // A seat is done when it has finished or left, so players_done can exceed players_won,
        // which counts ranked seats only.
        const bool isDone = state.taken && !state.playing();
        done += isDone ? 1 : 0;
        won += state.rank > 0 ? 1 : 0;
        users.push_back(Json::object(
            {{"name", player.account.username},
             {"id", player.account.recordId},
             {"numeric_id", state.taken ? QString::number(player.account.id) : ""},
             {"profile_pic", player.picture},
             {"position", seat},
             {"is_active", state.taken},
             {"is_done", isDone},
             {"is_left", state.left},
             {"six_rolled", game && game->turn() == seat ? std::ranges::count(game->dice(), 6) : 0},
             {"rank", state.rank},
             {"tokens", Json::arrayOf(state.tokens)},
             {"life", state.life}}));
    }
    return Json::object({{"room", room},
                         {"created_by", creator.recordId},
                         {"room_fee", terms.fee},
                         {"no_of_players", terms.players},
                         {"users", Json::array(std::move(users))},
                         {"current_turn", game ? game->turn() : 0},
                         {"players_done", done},
                         {"players_won", won},
                         {"room_type", terms.isPrivate ? "PRIVATE" : "PUBLIC"}});
}

Json TableState::tokenList() const {
    Json::Array list;
    for (const auto& [seat, player] : players)
        list.push_back(Json::object(
            {{"user_id", player.account.recordId}, {"tokens", Json::arrayOf(seatState(seat).tokens)}}));
    return Json::array(std::move(list));
}

Json TableState::ranking(bool paid) const {
    // When unpaid, the map is empty and the lookup below gives each seat an amount of 0, as it
    // does for a paid seat without a prize.
    std::map<int, Money> amounts = paid ? prizes() : std::map<int, Money>();
    Json::Array rows;
    // Players before empty seats, since the app ranks the unranked in the order of the rows.
    for (const bool taken : {true, false}) {
        // At a table of two, the rows come out as seats 0, 2, 1, 3.
        for (int seat = 0; seat < rules::seatCount; ++seat) {
            if (players.contains(seat) != taken) continue;
            rows.push_back(Json::object({{"player_index", seat},
                                         {"rank", seatState(seat).rank},
                                         {"amount", amounts[seat]},
                                         {"name", playerAt(seat).account.username},
                                         {"numeric_id", playerAt(seat).account.id}}));
        }
    }
    return Json::array(std::move(rows));
}

} // namespace marvolt::backend
