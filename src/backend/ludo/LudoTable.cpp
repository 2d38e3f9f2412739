#include "backend/ludo/LudoTable.h"

#include "backend/core/TimedWork.h"

#include <cmath>

namespace marvolt::backend {
namespace {

using Phase = LudoGame::Phase;

constexpr Seconds waitingTime = 120;
/// An app leaves the waiting room by itself; the server clears out only those that have vanished.
constexpr Seconds waitingGrace = 5;
/// How long a private room is kept for its code to be passed on.
constexpr Seconds emptyRoomLife = 30 * 60;
constexpr Seconds startPause = 1.5;
/// How far behind the table an app may be: a message may take this much longer than another on one line.
constexpr Seconds lineGrace = 5;

constexpr int shownTurnTime = 30;
/// The app's countdown ends after 31 s.
constexpr Seconds lenientTurnTime = 32;
constexpr Seconds rollPause = 0.9;
constexpr Seconds uselessRollPause = 1.4;
constexpr Seconds capturePause = 1.2;
/// How long a seat whose app did not read the end of the game is told it again when it comes back.
constexpr Seconds endKept = 5 * 60;

Seconds walkTime(int die) {
    return 0.45 + 0.11 * (die + 1);
}

} // namespace

LudoTable::LudoTable(Core& core, Presence& presence, const TableManners& manners, TableState state)
    : Owner(core.clock), core_(core), presence_(presence), manners_(manners), state_(std::move(state)) {
    start(sweepWaitingRoom());
}

Routine LudoTable::sweepWaitingRoom() {
    const Seconds keptUntil = clock().now() + (state_.terms.isPrivate ? emptyRoomLife : 0);
    while (!closed_) {
        co_await seconds(1);
        if (state_.game) co_return;
        for (const auto& [seat, player] : std::map(state_.players)) {
            if (clock().now() > player.waitsUntil + waitingGrace) leave(seat);
        }
        closed_ = state_.players.empty() && clock().now() > keptUntil;
    }
}

std::optional<int> LudoTable::admit(const Account& account) {
    if (!core_.stakes.place(Game::Ludo, state_.room, account.id, state_.terms.fee)) return std::nullopt;

    // An app whose wait runs out before "startGame" can reach it leaves by itself, and would be charged for a
    // game it never saw: the table does not start with it.
    if (std::ssize(state_.players) + 1 == state_.terms.players) {
        for (const auto& [seat, player] : std::map(state_.players)) {
            if (player.waitsUntil < clock().now() + startPause + lineGrace) leave(seat);
        }
    }

    const std::vector<int> seats = state_.seatsInUse();
    const int seat =
        *std::ranges::find_if(seats, [this](int free) { return !state_.players.contains(free); });
    const QString picture = core_.addressOf(account.picturePath);
    broadcast("playerJoin", {{"position", seat}, {"name", account.username}, {"profile", picture}});
    state_.players[seat] = {account, picture, clock().now() + waitingTime};

    if (!hasFreeSeat()) restart(next_, startSoon());
    return seat;
}

Routine LudoTable::startSoon() {
    co_await seconds(startPause);
    const std::vector<int> seats = state_.seatsInUse();
    state_.game.emplace(seats, state_.terms.tokens, core_.random.pick(seats));
    broadcast("startGame", {{"status", 1}, {"table", state_.describe()}, {"position", state_.game->turn()}});
    for (const auto& [seat, player] : state_.players) watchShown(seat);
    co_await awaitPlayer(0);
}

void LudoTable::leave(int seat) {
    broadcast("playerLeft", {{"position", seat}}, seat);
    if (!state_.game) {
        next_.stop();
        core_.stakes.refund(Game::Ludo, state_.room, state_.players.at(seat).account.id);
        state_.players.erase(seat);
        return;
    }
    // A leave that was sent before "startGame" arrived comes from the waiting room.
    if (state_.game->phase() != Phase::Over && !shown_->contains(seat)) return callOff(seat);

    const bool wasAwaited = mayAct(seat);
    state_.game->leave(seat);
    settleIfOver();
    // During a pause, the routine that is under way finds the game as it is then.
    if (wasAwaited || (awaitsPlayer() && state_.game->phase() == Phase::Over)) restart(next_, awaitPlayer(0));
}

void LudoTable::callOff(int seat) {
    core_.stakes.refundAll(Game::Ludo, state_.room);
    calledOff_ = true;
    state_.game->leave(seat);
    next_.stop();
    announceEnd();
}

void LudoTable::watchShown(int seat) {
    presence_.probe(state_.players.at(seat).account.id, [shown = std::weak_ptr(shown_), seat] {
        if (const auto seen = shown.lock()) seen->insert(seat);
    });
}

Json LudoTable::welcome(int seat) const {
    const auto secondsUntil = [this](Seconds time) { return std::max(1.0, std::ceil(time - clock().now())); };
    const bool isRoll = !state_.game || state_.game->phase() != Phase::Move;

    // On a roll turn the app drops the last entry, which stands for the die that is still to come.
    std::vector<int> dice = state_.game ? state_.game->dice() : std::vector<int>();
    if (isRoll && !dice.empty()) dice.push_back(6);

    return Json::object({{"status", 1},
                         {"message", "Table joined"},
                         {"table", state_.describe()},
                         {"position", seat},
                         {"turn_start_at", deadline_ ? secondsUntil(*deadline_ - (turnTime() - shownTurnTime))
                                                     : shownTurnTime},
                         {"dice", 0},
                         {"dices_rolled", Json::arrayOf(dice)},
                         {"game_started", state_.game.has_value()},
                         {"current_turn_type", isRoll ? "roll" : "move"},
                         {"timerStart", state_.game ? 0 : secondsUntil(state_.players.at(seat).waitsUntil)}});
}

bool LudoTable::disposable() const {
    return closed_ && (endUnread_->empty() || clock().now() > endedAt_ + endKept);
}

bool LudoTable::owesEndTo(UserId user) const {
    const auto seat = state_.seatOf(user);
    return closed_ && !calledOff_ && seat && endUnread_->contains(*seat) &&
           clock().now() <= endedAt_ + endKept;
}

void LudoTable::rejoin(int seat, const Answer& answer) {
    if (closed_) {
        answer(welcome(seat));
        if (retellEnd_.erase(seat) > 0) send(seat, "end_game", {{"game_data", end_}});
        return;
    }
    if (state_.game && !awaitsPlayer() && state_.game->phase() != Phase::Over) {
        rejoins_.emplace_back(seat, answer);
        return;
    }
    answer(welcome(seat));
    if (state_.game) watchShown(seat);
}

void LudoTable::cameBack(int seat) {
    if (closed_ && endUnread_->contains(seat)) retellEnd_.insert(seat);
    if (state_.game) watchShown(seat);
}

void LudoTable::answerRejoins() {
    for (const auto& [seat, answer] : std::exchange(rejoins_, {})) {
        if (!state_.seatOf(state_.players.at(seat).account.id)) continue;
        answer(welcome(seat));
        watchShown(seat);
    }
}

void LudoTable::roll(int seat, const Answer& answer) {
    if (!mayAct(seat) || state_.game->phase() != Phase::Roll) return refuse(seat, answer);

    const int die = core_.random.range(1, 7);
    const std::vector<int> rolled = state_.game->roll(die);
    shown_->insert(seat);
    acknowledge(answer,
                Json::object({{"status", 1}, {"dice", die}, {"dices_rolled", Json::arrayOf(rolled)}}));
    broadcast("dice_rolled", {{"position", seat}, {"dice_value", die}}, seat);
    restart(next_, awaitPlayer(state_.game->dice().empty() ? uselessRollPause : rollPause));
}

void LudoTable::move(int seat, int token, int die, const Answer& answer) {
    if (!mayAct(seat) || !state_.game->allows(token, die)) return refuse(seat, answer);
    if (manners_.refusesLegalMoves > 0 && core_.random.chance(manners_.refusesLegalMoves))
        return refuse(seat, answer);

    const auto captured = state_.game->move(token, die);
    shown_->insert(seat);
    settleIfOver();
    acknowledge(answer, Json::object({{"status", 1}}));
    broadcast("move_made", {{"player_index", seat}, {"token_index", token}, {"dice_value", die}}, seat);
    restart(next_, showMove(seat, die, captured));
}

Routine LudoTable::showMove(int seat, int die, std::optional<LudoGame::TokenId> captured) {
    const LudoGame& game = *state_.game;
    const int rank = game.seat(seat).rank;
    deadline_.reset();
    co_await seconds(walkTime(die));

    if (captured) {
        const Json dead = Json::object({{"user", captured->seat}, {"token", captured->token}});
        broadcast("token_killed", {{"dead_tokens", Json::array({dead})}});
    }
    if (rank > 0) broadcast("complete_turn", {{"player_position", seat}, {"rank", rank}});
    co_await awaitPlayer(captured && game.phase() == Phase::Roll ? capturePause : 0);
}

Routine LudoTable::awaitPlayer(Seconds pause) {
    deadline_.reset();
    if (pause > 0) co_await seconds(pause);
    while (state_.game->phase() != Phase::Over) {
        deadline_ = clock().now() + turnTime();
        prompt();
        co_await seconds(turnTime());
        missTurn();
    }
    announceEnd();
}

void LudoTable::missTurn() {
    const int seat = state_.game->turn();
    broadcast(state_.game->seat(seat).life > 0 ? "life_deduct" : "playerLeft", {{"position", seat}});
    state_.game->missTurn();
    settleIfOver();
}

/// At once, and not after the last animation: a result that stands must survive a restart.
void LudoTable::settleIfOver() {
    if (state_.game->phase() != Phase::Over || calledOff_ || std::exchange(settling_, true)) return;
    doUntilSaved(clock(), retry_, [this] {
        std::map<UserId, Money> prizes;
        for (const auto& [seat, amount] : state_.prizes())
            prizes[state_.players.at(seat).account.id] = amount;
        core_.stakes.settle(Game::Ludo, state_.room, prizes);
        settled_ = true;
        if (std::exchange(endHeld_, false)) announceEnd();
    });
}

void LudoTable::announceEnd() {
    deadline_.reset();
    if (!calledOff_ && !settled_) {
        endHeld_ = true;
        return;
    }
    answerRejoins();
    // Amounts only where they have been paid, whatever else marks the game.
    end_ = state_.ranking(settled_);
    broadcast("end_game", {{"game_data", end_}});
    closed_ = true;
    endedAt_ = clock().now();
    // A line that is down loses it: a seat that comes back soon is told again.
    for (const auto& [seat, player] : state_.players) {
        if (!state_.seatOf(player.account.id)) continue;
        endUnread_->insert(seat);
        presence_.probe(player.account.id, [unread = std::weak_ptr(endUnread_), seat] {
            if (const auto seats = unread.lock()) seats->erase(seat);
        });
    }
}

/// An app acts on any acknowledgement, so a refused one is told again how things stand.
void LudoTable::refuse(int seat, const Answer& answer) {
    acknowledge(answer, refusal("That is not possible now."));
    if (!manners_.retellsAfterRefusal) return;
    sendTokenList(seat);
    if (mayAct(seat)) prompt(seat);
}

Seconds LudoTable::turnTime() const {
    return manners_.waitsForLateMoves ? lenientTurnTime : shownTurnTime;
}

void LudoTable::acknowledge(const Answer& answer, const Json& reply) {
    if (manners_.answersAtOnce) return answer(reply);
    after(core_.random.between(0, TableManners::longestAnswerDelay), [answer, reply] { answer(reply); });
}

void LudoTable::prompt(std::optional<int> onlySeat) {
    const LudoGame& game = *state_.game;
    const bool isRoll = game.phase() == Phase::Roll;
    const QString event = isRoll ? "make_diceroll" : "make_move";
    Json::Object payload{{"position", game.turn()}, {"dices_rolled", Json::arrayOf(game.dice())}};
    // The die is drawn only when it is asked for, so "dice" names none.
    if (isRoll) payload.insert(payload.end(), {{"dice", 0}, {"tokens", state_.tokenList()}});

    if (onlySeat) return send(*onlySeat, event, payload);
    answerRejoins();
    broadcast(event, payload);
}

void LudoTable::react(int seat, int reaction) {
    broadcast("received_emoji",
              {{"position", QString::number(seat)}, {"emoji_index", QString::number(reaction)}}, seat);
}

void LudoTable::sendTokenList(int seat) {
    send(seat, "tokenList", {{"tokens", state_.tokenList()}});
}

void LudoTable::send(int seat, const QString& event, Json::Object payload) {
    payload.emplace(payload.begin(), "room", state_.room);
    presence_.send(state_.players.at(seat).account.id, event, Json::object(std::move(payload)));
}

void LudoTable::broadcast(const QString& event, const Json::Object& payload, std::optional<int> exceptSeat) {
    for (const auto& [seat, player] : state_.players) {
        if (seat != exceptSeat && state_.seatOf(player.account.id)) send(seat, event, payload);
    }
}

} // namespace marvolt::backend
