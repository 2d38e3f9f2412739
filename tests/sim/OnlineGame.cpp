#include "sim/OnlineGame.h"

#include "sim/OnlinePlayer.h"
#include "sim/Referee.h"

namespace marvolt::sim {
namespace {

using backend::LudoGame;
using backend::Money;

constexpr Seconds glance = 0.3;
constexpr Seconds longestGame = 12 * 3600;
constexpr int fee = 50;
/// Today's longest one-way delay of a faulty line.
constexpr Seconds usualLag = 2.5;

/// Follows the server's game from one step to the next, and judges each by the simulator's own rules.
class GameWatch {
public:
    void watch(const backend::LudoTable* table, Seconds now) {
        if (!table || !table->state().game) return last_.reset();
        const LudoGame& game = *table->state().game;

        Step step{
            table->state().room, game.turn(), game.phase() == LudoGame::Phase::Over, game.dice(), {}, {}, {}};
        for (const int seat : allSeats) {
            step.board[seat] = game.seat(seat).tokens;
            step.lives[seat] = game.seat(seat).life;
            step.playing[seat] = game.seat(seat).playing();
        }
        const bool sameGame = last_ && last_->room == step.room;
        if (sameGame && !last_->over) judge(*last_, step, now);
        // A prompt follows each roll, move and missed turn, or a pause after them.
        const bool changed = !sameGame || last_->turn != step.turn || last_->dice != step.dice ||
                             last_->board != step.board || last_->lives != step.lives;
        if (table->awaitsPlayer() && (changed || !awaited_)) promptedAt_ = now;
        awaited_ = table->awaitsPlayer();
        last_ = std::move(step);
    }

private:
    struct Step {
        QString room;
        int turn = 0;
        bool over = false;
        std::vector<int> dice;
        referee::Board board;
        std::array<int, rules::seatCount> lives;
        std::array<bool, rules::seatCount> playing;
    };

    void judge(const Step& before, const Step& after, Seconds now) const {
        std::optional<referee::Token> victim;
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

        const auto inPlay = [&](int seat) { return after.playing[seat]; };
        bool charged = false;
        for (const int seat : allSeats) {
            if (after.lives[seat] == before.lives[seat]) continue;
            require(seat == before.turn && after.lives[seat] == before.lives[seat] - 1,
                    "the server took a life that was not owed");
            require(now >= promptedAt_ + shortestTurn - 0.01,
                    "the server took a life before the turn ran out");
            charged = true;
        }
        if (after.over) return;
        if (after.turn != before.turn || charged) {
            require(after.turn == referee::nextSeat(before.turn, inPlay),
                    "the server passed the turn to the wrong seat");
        }
    }

    /// What a turn that runs out lasts at least, by the countdown that the app shows.
    static constexpr Seconds shortestTurn = 30;

    std::optional<Step> last_;
    bool awaited_ = false;
    Seconds promptedAt_ = 0;
};

void compareBoards(OnlineTable& table, const LudoGame& game) {
    require(table.CurrentTurn == game.turn(), "a table disagrees about the turn");
    std::size_t onTrack = 0;
    for (const int seat : allSeats) {
        const LudoGame::Seat& truth = game.seat(seat);
        const bool inPlay = truth.taken && !truth.left;
        require(table.UIPlayer[seat].Parent.visible() == inPlay, "a table disagrees about who plays");
        if (!inPlay) continue;
        require(table.Game[seat].indexes() == truth.tokens, "a settled board differs from the server's");
        require(table.user(seat).life == truth.life, "a table disagrees about the lives");

        for (const Player_Ludo& token : table.Game[seat].Player) {
            require(token.visible() && !token.onTopUI(), "a token is hidden or in the air");
            require(token.IsFinished == (token.Index == rules::home), "a token is finished away from home");
            const GridElement* const cell = token.IsActive ? table.Game[seat].Way.at(token.Index) : nullptr;
            require(token.cell() == cell && (!cell || std::ranges::count(cell->Players, &token) == 1),
                    "a cell's list disagrees with a token's index");
            // A token glides into the yard and bounces at home.
            if (!cell || token.IsFinished) continue;
            require(token.indexAt(token.x(), token.y()) == token.Index, "a token is drawn off its cell");
            onTrack += token.Index <= rules::lastTrackIndex ? 1 : 0;
        }
    }
    for (const GridElement& cell : table.track.cells) onTrack -= cell.Players.size();
    require(onTrack == 0, "a cell lists a token that is not there");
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
    }

    Seconds play() {
        while (!started_ || serverTable()) {
            require(world_.timeline.now() < longestGame, "the game does not end");
            step();
        }
        const Seconds length = world_.timeline.now();

        // The network heals, and everybody must come to rest.
        mishapsPerSecond_ = 0;
        while (!std::ranges::all_of(players_, &OnlinePlayer::undisturbed)) step();
        world_.advance(3);
        for (OnlinePlayer& player : players_) checkEnding(player);
        require(world_.core().stakes.held() == 0, "a fee is neither paid out nor refunded");
        require(allMoney() == money_, "money has appeared or vanished");
        return length;
    }

private:
    void step() {
        world_.advanceUntil([this] { return watch_.watch(serverTable(), world_.timeline.now()), false; },
                            glance);
        backend::LudoTable* const table = serverTable();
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
        if (trial_.strict) world_.backend().ludo.manners = backend::TableManners::strict();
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
            if (table->board.atRest()) compareBoards(*table, game);
            require(waited < 8 || table->board.atRest(), "a board does not settle");

            // Just after a tap there is nothing to tap either, so it must last.
            if (*seat != game.turn() || player.canGoOn()) lastAble = world_.timeline.now();
            require(waited < 5 || waited > 28 || world_.timeline.now() - lastAble < 3,
                    "a connected player has no way to go on");
        }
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
        const Money prize = world_.core().ledger.balanceOf(player.player.account.id).win;
        require(results.LossUI.visible() || results.txtwinprize.text().toInt() == prize,
                "the prize shown was not paid");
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
    const int tokens_;
    GameWatch watch_;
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
};

} // namespace

Seconds playClassicGame(const Trial& trial) {
    return Match(trial, 4).play();
}

Seconds playQuickGame(const Trial& trial) {
    return Match(trial, 2).play();
}

} // namespace marvolt::sim
