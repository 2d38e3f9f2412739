#include "sim/OnlineGame.h"

#include "sim/Frame.h"
#include "sim/OnlinePlayer.h"
#include "sim/Referee.h"
#include "sim/UnkindLine.h"

#include <set>

namespace marvolt::sim {
namespace {

using backend::LudoGame;
using backend::Money;

constexpr Seconds glance = 0.3;
constexpr Seconds longestGame = 12 * 3600;
constexpr int fee = 50;
/// Today's longest one-way delay of a faulty line.
constexpr Seconds usualLag = 2.5;
/// What a turn that runs out lasts at least, by the countdown that the app shows.
constexpr Seconds shortestTurn = 30;

/// What went over the players' lines as the server sent it, whether or not the line then carried it: the
/// simulator's own record of the game, read from the messages by its own reader and not from the server.
class Wire {
public:
    using Direction = testing::MemoryNetwork::Direction;

    struct Roll {
        int seat = 0;
        int die = 0;
    };

    Wire(const Trial& trial, const Timeline& timeline) : trial_(trial), timeline_(timeline) {}

    void listen(OnlinePlayer& player) {
        player.phone.network.tap = [this, &player](Direction direction, const QString& frame) {
            trial_.note(timeline_.now(), player.player.account.name,
                        (direction == Direction::ToServer ? "sends " : "is sent ") + frame);
            hear(player, direction, frame);
            if (direction == Direction::ToApp && isPrompt(frame))
                promptsSent_[&player][frame].push_back(now());
        };
        player.phone.network.arrival = [this, &player](Direction direction, const QString& frame) {
            if (direction != Direction::ToApp || !isPrompt(frame)) return;
            std::deque<Seconds>& sent = promptsSent_[&player][frame];
            // A prompt that the line made up, or repeated, came as late as nothing that the server sent.
            if (sent.empty()) return;
            promptLateness_[&player] = now() - sent.front();
            sent.pop_front();
            if (sent.empty()) promptsSent_[&player].erase(frame);
        };
    }

    /// How long the last prompt to roll or move that reached the player had been on its way.
    Seconds promptLateness(const OnlinePlayer& player) const {
        const auto found = promptLateness_.find(&player);
        return found == promptLateness_.end() ? 0 : found->second;
    }

    /// The tokens as the last list sent showed them, while no move can have changed them since.
    const std::optional<referee::Board>& board() const { return board_; }
    /// The roll that the server has told of since the last call, if any.
    std::optional<Roll> takeRoll() { return std::exchange(roll_, std::nullopt); }
    /// The players whom the server has let leave their table.
    bool askedToLeave(const OnlinePlayer& player) const { return leavers_.contains(&player); }
    /// A leave from the waiting room does not count in the game.
    void forgetLeavers() { leavers_.clear(); }
    /// The "game_data" of "end_game", once it has been sent.
    const std::optional<Frame::Value>& ending() const { return ending_; }

private:
    Seconds now() const { return timeline_.now(); }

    static bool isPrompt(const QString& frame) {
        return frame.startsWith(R"(42["make_diceroll")") || frame.startsWith(R"(42["make_move")");
    }

    void hear(const OnlinePlayer& player, Direction direction, const QString& text) {
        const std::optional<Frame> frame = Frame::read(text);
        if (!frame) return;
        // The numbers of acknowledgements begin anew on each connection.
        if (frame->kind == Frame::Kind::Connect) return void(leaving_.erase(&player));
        const bool isEvent = frame->kind == Frame::Kind::Event;
        const QString& event = frame->event;
        const Frame::Value& payload = frame->payload;

        if (direction == Direction::ToServer) {
            if (event == "move_made") board_.reset();
            if (event == "leaveTable" && frame->ackId) leaving_[&player] = *frame->ackId;
            return;
        }
        const auto leaving = leaving_.find(&player);
        if (!isEvent && leaving != leaving_.end() && frame->ackId == leaving->second) {
            if (wholeNumber(member(payload, "status")) == 1) leavers_.insert(&player);
            leaving_.erase(leaving);
        }
        if (member(payload, "table").is_object()) readTable(member(payload, "table"));
        if (event == "make_diceroll" || event == "tokenList") readTokens(member(payload, "tokens"));
        if (event == "move_made" || event == "token_killed") board_.reset();
        if (event == "dice_rolled")
            roll_ =
                Roll{wholeNumber(member(payload, "position")), wholeNumber(member(payload, "dice_value"))};
        if (event == "end_game") ending_ = member(payload, "game_data");
    }

    static std::vector<int> places(const Frame::Value& tokens) {
        std::vector<int> places;
        for (const Frame::Value& token : tokens.is_array() ? tokens : Frame::Value::array())
            places.push_back(wholeNumber(token));
        return places;
    }

    void readTable(const Frame::Value& table) {
        referee::Board board;
        const Frame::Value& users = member(table, "users");
        for (const Frame::Value& user : users.is_array() ? users : Frame::Value::array()) {
            const int seat = wholeNumber(member(user, "position"));
            require(seat >= 0 && seat < referee::seats, "the server seats a player off the table");
            if (truth(member(user, "is_active"))) seatOfRecord_[text(member(user, "id"))] = seat;
            const std::vector<int> tokens = places(member(user, "tokens"));
            board[seat].insert(board[seat].end(), tokens.begin(), tokens.end());
        }
        board_ = board;
    }

    void readTokens(const Frame::Value& list) {
        referee::Board board;
        for (const Frame::Value& entry : list.is_array() ? list : Frame::Value::array()) {
            const auto seat = seatOfRecord_.find(text(member(entry, "user_id")));
            if (seat == seatOfRecord_.end()) return board_.reset();
            const std::vector<int> tokens = places(member(entry, "tokens"));
            board[seat->second].insert(board[seat->second].end(), tokens.begin(), tokens.end());
        }
        board_ = board;
    }

    const Trial& trial_;
    const Timeline& timeline_;
    /// When each prompt that is on its way to a player was sent, by its text.
    std::map<const OnlinePlayer*, std::map<QString, std::deque<Seconds>>> promptsSent_;
    std::map<const OnlinePlayer*, Seconds> promptLateness_;
    std::map<QString, int> seatOfRecord_;
    std::optional<referee::Board> board_;
    std::optional<Roll> roll_;
    /// The acknowledgement that each player's last request to leave awaits.
    std::map<const OnlinePlayer*, int> leaving_;
    std::set<const OnlinePlayer*> leavers_;
    std::optional<Frame::Value> ending_;
};

/// Follows the server's game from one step to the next, and judges each by the simulator's own rules.
class GameWatch {
public:
    explicit GameWatch(Wire& wire) : wire_(wire) {}

    void watch(const backend::LudoTable* table, Seconds now, const std::function<bool(int)>& leftByChoice) {
        const std::optional<Wire::Roll> roll = wire_.takeRoll();
        if (!table || !table->state().game) return last_.reset();
        const LudoGame& game = *table->state().game;

        Step step{table->state().room, game.turn(), game.phase(), game.dice(), {}, {}, {}};
        for (const int seat : allSeats) {
            step.board[seat] = game.seat(seat).tokens;
            step.lives[seat] = game.seat(seat).life;
            step.playing[seat] = game.seat(seat).playing();
        }
        const bool sameGame = last_ && last_->room == step.room;
        if (!sameGame) begin(step);
        if (sameGame && last_->phase != LudoGame::Phase::Over) judge(*last_, step, roll, now, leftByChoice);
        // A prompt follows each roll, move and missed turn, or a pause after them.
        const bool changed = !sameGame || last_->turn != step.turn || last_->dice != step.dice ||
                             last_->board != step.board || last_->lives != step.lives;
        if (table->awaitsPlayer() && (changed || !awaited_)) promptedAt_ = now;
        awaited_ = table->awaitsPlayer();
        lastLives_ = step.lives;
        last_ = std::move(step);
    }

    /// The seats that played the game, and the order in which the rules end it; nothing while it goes on.
    const std::vector<int>& seated() const { return seated_; }
    const std::optional<std::vector<int>>& ranking() const { return ranking_; }
    /// When the server last asked the seat in turn to roll or move, by what changed on its table.
    Seconds promptedAt() const { return promptedAt_; }
    /// The seats that have brought all their tokens home, in that order, and those seen to leave or be
    /// removed, by the last step of the game that the watch saw.
    const std::vector<int>& finished() const { return finished_; }
    bool isOut(int seat) const { return out_.at(seat); }
    int livesAtLastStep(int seat) const { return lastLives_.at(seat); }

private:
    struct Step {
        QString room;
        int turn = 0;
        LudoGame::Phase phase = LudoGame::Phase::Roll;
        std::vector<int> dice;
        referee::Board board;
        std::array<int, rules::seatCount> lives;
        std::array<bool, rules::seatCount> playing;
    };

    void begin(const Step& step) {
        seated_.clear();
        for (const int seat : allSeats) {
            if (step.playing[seat]) seated_.push_back(seat);
        }
        finished_.clear();
        out_.fill(false);
        owed_ = 0;
        ranking_.reset();
        wire_.forgetLeavers();
    }

    bool inPlay(int seat) const {
        return std::ranges::count(seated_, seat) > 0 && !out_[seat] &&
               std::ranges::count(finished_, seat) == 0;
    }

    void judge(const Step& before, const Step& after, const std::optional<Wire::Roll>& roll, Seconds now,
               const std::function<bool(int)>& leftByChoice) {
        std::optional<referee::Token> victim;
        std::optional<std::pair<int, int>> move;
        for (const int seat : allSeats) {
            for (int number = 0; number < std::ssize(after.board[seat]); ++number) {
                const int from = before.board[seat][number];
                const int to = after.board[seat][number];
                if (from == to || to == referee::yard) continue;
                require(seat == before.turn, "the server moved a token out of turn");
                require(std::ranges::any_of(before.dice,
                                            [&](int die) { return referee::landing(from, die) == to; }),
                        "the server moved a token by no die that was held");
                require(!victim, "the server moved two tokens at once");
                victim =
                    referee::victim(before.board, seat, to, [&](int other) { return before.playing[other]; });
                if (!victim) victim = referee::Token{-1, -1};
                move = std::pair(from, to);
            }
        }
        for (const int seat : allSeats) {
            for (int number = 0; number < std::ssize(after.board[seat]); ++number) {
                const bool captured =
                    before.board[seat][number] != referee::yard && after.board[seat][number] == referee::yard;
                const bool owed = victim == referee::Token{seat, number};
                require(captured || !owed, "the server left out a capture that the rules demand");
                require(owed || !captured, "the server captured a token against the rules");
            }
        }

        bool charged = false;
        for (const int seat : allSeats) {
            if (after.lives[seat] == before.lives[seat]) continue;
            require(seat == before.turn && after.lives[seat] == before.lives[seat] - 1,
                    "the server took a life that was not owed");
            require(now >= promptedAt_ + shortestTurn - 0.01,
                    "the server took a life before the turn ran out");
            charged = true;
        }
        const bool ranOut = now >= promptedAt_ + shortestTurn - 0.01;
        for (const int seat : allSeats) {
            if (!before.playing[seat] || after.playing[seat]) continue;
            if (std::ranges::all_of(after.board[seat], [](int place) { return place == referee::home; }))
                continue;
            // By choice, or out of lives; or the last one still playing, which ranks when the game ends.
            const bool removed = seat == before.turn && ranOut && before.lives[seat] == 0;
            if (!leftByChoice(seat) && !removed) {
                require(after.phase == LudoGame::Phase::Over,
                        "the server removed a seat that had lives left");
                continue;
            }
            charged = charged || removed;
            out_[seat] = true;
        }

        const Expected expected = move   ? afterMove(before, after, *move, victim->seat >= 0)
                                  : roll ? afterRoll(before, *roll)
                                         : Expected{};
        if (!move && !roll && !charged && before.turn == after.turn && inPlay(before.turn) &&
            before.phase != LudoGame::Phase::Over)
            require(!(before.phase == LudoGame::Phase::Move && after.phase == LudoGame::Phase::Roll),
                    "the dice were dropped without a move or a charge");
        if (charged || after.turn != before.turn) owed_ = 0;
        if (!move && !roll && !charged && after.turn != before.turn && before.lives[before.turn] == 0 &&
            ranOut && inPlay(before.turn))
            throw Failure("a seat with no lives left plays on");

        ranking_ = referee::onlineRanking(seated_, finished_, [this](int seat) { return out_[seat]; });
        const bool over = after.phase == LudoGame::Phase::Over;
        require(!over || ranking_.has_value(), "the game ended before the rules end it");
        require(over || !ranking_.has_value(), "the game went on after the rules end it");
        if (over) return;
        if (expected.reason) {
            require(std::ranges::any_of(expected.outcomes,
                                        [&](const Outcome& outcome) {
                                            return outcome == Outcome{after.turn, after.phase, after.dice};
                                        }),
                    expected.reason);
        }
        if (after.turn != before.turn || charged) {
            require(after.turn == referee::nextSeat(before.turn, [this](int seat) { return inPlay(seat); }),
                    "the server passed the turn to the wrong seat");
        }
    }

    struct Outcome {
        int turn = 0;
        LudoGame::Phase phase = LudoGame::Phase::Roll;
        std::vector<int> dice;

        bool operator==(const Outcome&) const = default;
    };
    /// What may come of a roll or a move, and what is wrong when none of it does.
    struct Expected {
        std::vector<Outcome> outcomes;
        const char* reason = nullptr;
    };

    /// The turn passes, or the seat rolls anew when it is owed an extra turn.
    Expected passOrExtraTurn(int seat, bool mayUseExtra, const char* reason) {
        if (mayUseExtra && owed_ > 0) {
            --owed_;
            return {{{seat, LudoGame::Phase::Roll, {}}},
                    "a capture or a token home did not earn another turn"};
        }
        const int next = referee::nextSeat(seat, [this](int other) { return inPlay(other); });
        return {{{next, LudoGame::Phase::Roll, {}}}, reason};
    }

    Expected afterRoll(const Step& before, const Wire::Roll& roll) {
        const int seat = before.turn;
        require(roll.seat == seat && before.phase == LudoGame::Phase::Roll, "the server rolled out of turn");
        std::vector<int> dice = before.dice;
        dice.push_back(roll.die);
        const int sixes = roll.die == 6 ? static_cast<int>(std::ranges::count(dice, 6)) : 0;
        switch (referee::afterRoll(sixes, referee::anyMove(before.board[seat], dice))) {
        case referee::AfterRoll::RollAgain:
            return {{{seat, LudoGame::Phase::Roll, dice}}, "a six did not earn another roll"};
        case referee::AfterRoll::Move:
            return {{{seat, LudoGame::Phase::Move, dice}}, "a roll that can move did not ask for the move"};
        case referee::AfterRoll::Pass:
            return passOrExtraTurn(seat, true, "a roll with no move did not pass the turn");
        case referee::AfterRoll::Forfeit:
            // Online, the third six loses the extra turns too.
            return passOrExtraTurn(seat, false, "the third six did not forfeit the turn");
        }
        return {};
    }

    Expected afterMove(const Step& before, const Step& after, std::pair<int, int> move, bool captured) {
        const int seat = before.turn;
        if (captured) owed_ += referee::extraTurnsForACapture;
        if (move.second == referee::home) owed_ += referee::extraTurnsForAHome;
        if (std::ranges::all_of(after.board[seat], [](int place) { return place == referee::home; })) {
            finished_.push_back(seat);
            owed_ = 0;
            const int next = referee::nextSeat(seat, [this](int other) { return inPlay(other); });
            return {{{next, LudoGame::Phase::Roll, {}}}, "the turn stayed with a seat that has finished"};
        }
        Expected expected;
        const int owedBefore = owed_;
        for (const int die : before.dice) {
            if (referee::landing(move.first, die) != move.second) continue;
            std::vector<int> left = before.dice;
            left.erase(std::ranges::find(left, die));
            owed_ = owedBefore;
            Expected each =
                referee::anyMove(after.board[seat], left)
                    ? Expected{{{seat, LudoGame::Phase::Move, left}}, "a die that can move was lost"}
                    : passOrExtraTurn(seat, true, "the turn did not pass when no die could move");
            expected.outcomes.insert(expected.outcomes.end(), each.outcomes.begin(), each.outcomes.end());
            expected.reason = expected.reason ? expected.reason : each.reason;
        }
        // Where both a 1 and a 6 would bring it out, the extra turn is spent on either path.
        const bool extraTaken = std::ranges::any_of(expected.outcomes, [&](const Outcome& each) {
            return each.phase == LudoGame::Phase::Roll && each.turn == seat;
        });
        owed_ = extraTaken ? std::max(owedBefore - 1, 0) : owedBefore;
        return expected;
    }

    Wire& wire_;
    std::optional<Step> last_;
    bool awaited_ = false;
    Seconds promptedAt_ = 0;

    std::vector<int> seated_;
    /// The seats that have brought all their tokens home, in that order.
    std::vector<int> finished_;
    /// Seats that left, or were removed when their lives ran out.
    std::array<bool, rules::seatCount> out_{};
    std::array<int, rules::seatCount> lastLives_{};
    /// The extra turns that the seat in turn has earned and not yet taken.
    int owed_ = 0;
    std::optional<std::vector<int>> ranking_;
};

/// The server's board as its last list showed it, against where each token is drawn, which the simulator
/// reads by its own map of the board.
void compareBoards(OnlineTable& table, const LudoGame& game, int localSeat, const referee::Board& sent) {
    require(table.CurrentTurn == game.turn(), "a table disagrees about the turn");
    for (const int seat : allSeats) {
        const LudoGame::Seat& truth = game.seat(seat);
        const bool inPlay = truth.taken && !truth.left;
        require(table.UIPlayer[seat].Parent.visible() == inPlay, "a table disagrees about who plays");
        if (!inPlay) continue;
        require(table.user(seat).life == truth.life, "a table disagrees about the lives");
        const int place = (seat - localSeat + referee::seats) % referee::seats;
        require(std::ssize(table.Game[seat].Player) == std::ssize(sent[seat]),
                "a table has another number of tokens than the server sent");
        for (const Player_Ludo& token : table.Game[seat].Player) {
            require(token.visible() && !token.onTopUI(), "a token is hidden or in the air");
            const std::optional<int> drawn = referee::drawnPlace(place, token.x(), token.y());
            require(drawn.has_value(), "a token is drawn off its path");
            require(*drawn == sent[seat].at(token.MyOwnID), "a settled board differs from the server's");
        }
    }
}

/// Some faulty games see the backend restart, which needs a database on disk.
bool restartsBackend(const Trial& trial) {
    return trial.faults && trial.seed % 8 == 5;
}

class Match {
public:
    Match(const Trial& trial, int tokens)
        : world_(trial.seed,
                 restartsBackend(trial) ? testing::World::Storage::Disk : testing::World::Storage::Memory),
          trial_(trial),
          tokens_(tokens) {
        setManners();
        const int count = world_.random.pick(std::array{2, 2, 2, 3, 4, 4});
        const Seconds lag = trial.lagOr(usualLag);
        for (int i = 1; i <= count; ++i) players_.emplace_back(world_, QString("Player%1").arg(i), lag);
        isPrivate_ = tokens == 4 && world_.random.chance(0.5);
        mishapsPerSecond_ = trial.faults ? 1 / world_.random.between(20, 300) : 0;
        if (trial.faults && world_.random.chance(0.2)) {
            // One who cannot pay, and is turned away.
            poor_ = &players_.emplace_back(world_, "Poor", lag);
            const backend::Account& account = poor_->player.account;
            const backend::Balance balance = world_.core().ledger.balanceOf(account.id);
            world_.core().ledger.post({account.id, "A", "sim:drain", {10 - balance.main, -balance.win}});
        }
        // The last of them comes only once the others have waited in vain, so that a table never starts.
        if (trial.faults && world_.random.chance(0.15)) lateComer_ = &players_[count - 1];
        money_ = allMoney();
        for (OnlinePlayer& player : players_) {
            wire_.listen(player);
            winnings_[&player] = world_.core().ledger.balanceOf(player.player.account.id).win;
            if (trial.unkind) {
                const auto tableNow = [&player]() -> std::optional<std::pair<QString, QByteArray>> {
                    const backend::LudoTable* const table = player.serverTable();
                    if (!table) return std::nullopt;
                    return std::pair(table->state().room, table->state().tokenList().compact());
                };
                unkindLines_.push_back(std::make_unique<UnkindLine>(
                    player.phone.network, trial.seed * 7919 + static_cast<quint32>(unkindLines_.size()),
                    trial, world_.timeline, player.player.account.name, tableNow));
            }
        }
    }

    Verdict play() {
        while (!started_ || serverTable()) {
            require(world_.timeline.now() < longestGame, "the game does not end");
            step();
        }
        const Seconds length = world_.timeline.now();

        // The network heals, and everybody must come to rest.
        mishapsPerSecond_ = 0;
        while (!std::ranges::all_of(players_, &OnlinePlayer::undisturbed)) step();
        world_.advance(3);
        judgeEnding();
        for (OnlinePlayer& player : players_) checkEnding(player);
        require(world_.core().stakes.held() == 0, "a fee is neither paid out nor refunded");
        require(allMoney() == money_, "money has appeared or vanished");
        return {length, endedEarly_};
    }

private:
    void step() {
        world_.advanceUntil(
            [this] {
                const backend::LudoTable* const table = serverTable();
                watch_.watch(table, world_.timeline.now(),
                             [&](int seat) { return leftByChoice(table, seat); });
                return false;
            },
            glance);
        backend::LudoTable* const table = serverTable();
        if (table && table->state().game && !started_) {
            for (OnlinePlayer& player : players_) {
                if (const auto seat = table->state().seatOf(player.player.account.id))
                    seatOf_[&player] = *seat;
            }
        }
        started_ = started_ || (table && table->state().game);
        if (table && table->state().game) inspect(*table);
        if (world_.random.chance(0.01)) require(allMoney() == money_, "money has appeared or vanished");
        if (started_ && restartsBackend(trial_) && !restarted_ && world_.random.chance(0.01))
            restartBackend();

        for (OnlinePlayer& player : players_) {
            player.play();
            if (!started_ && player.idlesInLobby() && !player.serverTable() && maySit(player)) seat(player);
            if (world_.random.chance(mishapsPerSecond_ * glance)) player.haveMishap();
        }
    }

    bool maySit(OnlinePlayer& player) {
        if (&player == lateComer_) return world_.timeline.now() > 150;
        if (&player != poor_) return true;
        // It tries once, and is refused.
        player.troubled = true;
        return !std::exchange(poorHasTried_, true);
    }

    void setManners() {
        backend::TableManners& manners = world_.backend().ludo.manners;
        if (trial_.strict) manners = backend::TableManners::strict();
        if (trial_.unkind && !trial_.strict) manners.refusesLegalMoves = 0.05;
    }

    /// A game cut short by a restart is refunded, and its players find themselves back in the lobby.
    void restartBackend() {
        restarted_ = true;
        world_.restartBackend();
        setManners();
        for (OnlinePlayer& player : players_) player.meetTrouble();
    }

    void seat(OnlinePlayer& player) {
        const int count = static_cast<int>(players_.size()) - (poor_ ? 1 : 0);
        if (isPrivate_ && room_.isEmpty()) {
            const Json terms = Json::object({{"token", player.player.token},
                                             {"no_of_players", count},
                                             {"room_fee", fee},
                                             {"no_of_tokens", 4}});
            const auto answer =
                player.phone.await(player.phone.app().socket.request("createTable", terms), 1);
            room_ = answer.value_or(Json())["room"].textOr();
            return;
        }
        player.enter(tokens_ == 4 ? SceneNumber::fourTokenTable : SceneNumber::twoTokenTable,
                     {.RoomCode = room_,
                      .ISQuickJoin = tokens_ == 2,
                      .QuickJoinPlayer = count,
                      .QuickJoinAmount = fee,
                      .QuickTokens = tokens_,
                      .ISRandomJoin = !isPrivate_,
                      .RandomJoinPlayer = count,
                      .RandomJoinAmount = fee});
    }

    void inspect(const backend::LudoTable& server) {
        const LudoGame& game = *server.state().game;
        // Every prompt is at least a glance from the one before, or is for another seat.
        const std::optional<int> awaited = server.awaitsPlayer() ? std::optional(game.turn()) : std::nullopt;
        const int staying = static_cast<int>(
            std::ranges::count_if(allSeats, [&](int seat) { return !game.seat(seat).left; }));
        if (std::exchange(standing_, {awaited, staying}) != std::pair(awaited, staying) || !awaited)
            standingSince_ = world_.timeline.now();
        const Seconds waited = world_.timeline.now() - standingSince_;
        // A strict server may still owe the acknowledgement of the move that led here.
        if (waited < (trial_.strict ? backend::TableManners::longestAnswerDelay + glance : glance / 2))
            return;

        for (OnlinePlayer& player : players_) {
            const std::optional<int> seat = server.state().seatOf(player.player.account.id);
            OnlineTable* const table = player.table();
            Seconds& lastAble = lastAble_[&player];
            if (!seat || !(player.undisturbed() || (table && player.looksSeated()))) {
                lastAble = world_.timeline.now();
                continue;
            }
            require(table && table->LOCALPLAYERID == *seat, "a connected player is not at the table");
            // A token that has come back to its yard glides there for a moment after its walk has ended.
            try {
                if (table->board.atRest() && wire_.board())
                    compareBoards(*table, game, *seat, *wire_.board());
                differsSince_.erase(&player);
            } catch (const Failure&) {
                if (differsSince_.emplace(&player, world_.timeline.now()).first->second <
                    world_.timeline.now())
                    throw;
            }
            require(waited < 8 || table->board.atRest(), "a board does not settle");

            // Just after a tap there is nothing to tap either, so it must last.
            if (*seat != game.turn() || player.canGoOn()) lastAble = world_.timeline.now();
            require(waited < 5 || waited > 28 || world_.timeline.now() - lastAble < 3,
                    "a connected player has no way to go on");
            // A rejoin answer tells nothing of when the turn began, so only a player that kept its line
            // counts.
            if (awaited && waited > 1 && player.undisturbed())
                judgeTurnShown(*table, *seat, *awaited, wire_.promptLateness(player));
        }
    }

    /// While the server waits for a seat, only that seat's countdown runs, it shows no more time than the
    /// server's turn has left, and nothing of another seat takes taps.
    void judgeTurnShown(OnlineTable& table, int seat, int awaited, Seconds lateness) {
        // The app counts from when the prompt reached it, and shows the whole count for its first two
        // seconds.
        const Seconds left = watch_.promptedAt() + shortestTurn + lateness - world_.timeline.now();
        for (const int other : allSeats) {
            const Text& countdown = table.UIPlayer[other].Timertext;
            const QString shown = countdown.visible() ? countdown.text() : QString();
            if (other != awaited) {
                require(shown.isEmpty() || shown == "00", "a countdown runs for a seat that is not in turn");
                continue;
            }
            bool isNumber = false;
            const int seconds = shown.toInt(&isNumber);
            // A rejoin answer may count to the end of the server's grace, two seconds after the announced
            // end.
            require(!isNumber || seconds <= left + 5, "a countdown shows more time than the turn has left");
        }
        if (seat == awaited) return;
        const GameElements& own = table.Game[seat];
        const auto takesTaps = [](const Button& button) { return button.visible() && button.interactable(); };
        require(!takesTaps(own.Dice) && std::ranges::none_of(own.Player, takesTaps),
                "a token or the die takes taps out of turn");
    }

    void checkEnding(OnlinePlayer& player) {
        App& app = player.phone.app();
        require(!app.hud.Hud.visible() && !app.networkLatency.canvas.visible(),
                "an overlay stays up after the game");
        require(player.phone.audio.masterVolume == 1, "the sound stays off after the game");

        OnlineTable* const table = player.table();
        if (!table) {
            require(player.troubled, "a player was sent away from the table");
            return require(app.scenes.activeNumber() == SceneNumber::lobby,
                           "a player is not back in the lobby");
        }
        const WinLossScreen& results = table->results;
        require(results.WinUI.visible() != results.LossUI.visible(), "a table shows no result");
        const auto seat = seatOf_.find(&player);
        if (restarted_ || !order_ || seat == seatOf_.end()) return;
        const std::vector<int>& order = *order_;
        require(!order.empty() && (order.front() != seat->second || results.WinUI.visible()),
                "the winner is not shown a win");
        require(results.LossUI.visible() || results.txtwinprize.text().toInt() == shares_[seat->second],
                "the prize shown is not the share that the rules give");
    }

    /// The server's "end_game" and the wallets against the simulator's own ranking and split of the pot.
    void judgeEnding() {
        if (restarted_) {
            endedEarly_ = "the backend restarted";
            return;
        }
        // An announcement to a table that everybody has left, or whose players' apps have had to recover
        // elsewhere, reaches nobody.
        const bool anyoneListens = std::ranges::any_of(players_, [this](const OnlinePlayer& player) {
            return !player.troubled && !wire_.askedToLeave(player);
        });
        require(wire_.ending().has_value() || !anyoneListens,
                "the server did not announce the end of the game");
        if (!wire_.ending()) {
            endedEarly_ = "the end reached nobody";
            return;
        }
        // A game that a seat left before it could have seen it is called off: every fee comes back, and
        // nobody is paid.
        const Frame::Value rows = wire_.ending()->is_array() ? *wire_.ending() : Frame::Value::array();
        const auto unpaid = [](const Frame::Value& row) { return wholeNumber(member(row, "amount")) == 0; };
        const bool calledOff = std::ranges::all_of(rows, unpaid);
        if (calledOff) endedEarly_ = "the game was called off";
        if (watch_.ranking()) {
            order_ = *watch_.ranking();
        } else if (!calledOff) {
            order_ = rankingOfEnding();
        }
        shares_ = referee::prizeSplit(static_cast<int>(watch_.seated().size()), fee,
                                      order_.value_or(std::vector<int>{}));
        for (auto& [seat, share] : shares_) share = calledOff ? 0 : share;
        for (const Frame::Value& row : rows) {
            if (calledOff) break;
            const int seat = wholeNumber(member(row, "player_index"));
            const auto place = std::ranges::find(*order_, seat);
            const int rank = place == order_->end() ? 0 : static_cast<int>(place - order_->begin()) + 1;
            require(wholeNumber(member(row, "rank")) == rank,
                    "the end of the game gives a rank that the rules do not");
            require(wholeNumber(member(row, "amount")) == shares_[seat],
                    "the end of the game gives a prize that the rules do not");
        }
        for (OnlinePlayer& player : players_) {
            const auto seat = seatOf_.find(&player);
            const Money won =
                world_.core().ledger.balanceOf(player.player.account.id).win - winnings_[&player];
            require(won == (seat == seatOf_.end() ? 0 : shares_[seat->second]),
                    "a wallet was paid other than the rules split the pot");
        }
    }

    /// A table that a leave or a removal ends closes at once, so the watch saw the game only up to the step
    /// before its end. The order is then the one that "end_game" gives, which must rank first the seats that
    /// the watch saw come home, in that order, rank no seat that had left, and leave out only seats that
    /// left or had no lives left.
    std::vector<int> rankingOfEnding() {
        std::map<int, int> seatOfRank;
        const Frame::Value rows = wire_.ending()->is_array() ? *wire_.ending() : Frame::Value::array();
        for (const Frame::Value& row : rows) {
            const int rank = wholeNumber(member(row, "rank"));
            if (rank > 0)
                require(seatOfRank.emplace(rank, wholeNumber(member(row, "player_index"))).second,
                        "the end of the game gives one rank twice");
        }
        std::vector<int> order;
        for (const auto& [rank, seat] : seatOfRank) {
            require(rank == std::ssize(order) + 1, "the end of the game skips a rank");
            order.push_back(seat);
        }
        const std::vector<int>& finished = watch_.finished();
        require(order.size() >= finished.size() &&
                    std::equal(finished.begin(), finished.end(), order.begin()),
                "the end of the game ranks the seats otherwise than they came home");
        for (const int seat : watch_.seated()) {
            if (std::ranges::count(order, seat) > 0) {
                require(!watch_.isOut(seat), "the end of the game ranks a seat that had left");
                continue;
            }
            require(watch_.isOut(seat) || askedToLeave(seat) || watch_.livesAtLastStep(seat) == 0,
                    "the end of the game leaves out a seat that still played");
        }
        return order;
    }

    /// Whether the server let the player of that seat leave the table.
    bool askedToLeave(int seat) const {
        return std::ranges::any_of(players_, [&](const OnlinePlayer& player) {
            const auto taken = seatOf_.find(&player);
            return taken != seatOf_.end() && taken->second == seat && wire_.askedToLeave(player);
        });
    }

    bool leftByChoice(const backend::LudoTable* table, int seat) const {
        return !table || askedToLeave(seat);
    }

    backend::LudoTable* serverTable() {
        for (OnlinePlayer& player : players_) {
            if (backend::LudoTable* const table = player.serverTable()) return table;
        }
        return nullptr;
    }

    Money allMoney() {
        Money sum = world_.core().stakes.held();
        for (const OnlinePlayer& player : players_)
            sum += world_.core().ledger.balanceOf(player.player.account.id).total();
        return sum;
    }

    testing::World world_;
    const Trial trial_;
    std::deque<OnlinePlayer> players_;
    std::vector<std::unique_ptr<UnkindLine>> unkindLines_;
    const int tokens_;
    Wire wire_{trial_, world_.timeline};
    GameWatch watch_{wire_};
    std::map<const OnlinePlayer*, int> seatOf_;
    std::map<const OnlinePlayer*, Money> winnings_;
    /// The order in which the game ended, once it has been judged.
    std::optional<std::vector<int>> order_;
    std::map<int, long long> shares_;
    QString endedEarly_;
    OnlinePlayer* poor_ = nullptr;
    bool poorHasTried_ = false;
    OnlinePlayer* lateComer_ = nullptr;
    bool restarted_ = false;
    bool isPrivate_ = false;
    QString room_;
    double mishapsPerSecond_ = 0;
    Money money_ = 0;
    bool started_ = false;

    /// The seat that the server waits for and the number that have not left, and since when it has been so.
    std::pair<std::optional<int>, int> standing_;
    Seconds standingSince_ = 0;
    std::map<const OnlinePlayer*, Seconds> lastAble_;
    /// Since when a player's board has differed from the server's.
    std::map<const OnlinePlayer*, Seconds> differsSince_;
};

} // namespace

Verdict playClassicGame(const Trial& trial) {
    return Match(trial, 4).play();
}

Verdict playQuickGame(const Trial& trial) {
    return Match(trial, 2).play();
}

} // namespace marvolt::sim
