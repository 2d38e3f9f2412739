#include "sim/OnlineGame.h"

#include "sim/OnlinePlayer.h"

namespace marvolt::sim {
namespace {

using backend::LudoGame;
using backend::Money;

constexpr Seconds glance = 0.3;
constexpr Seconds longestGame = 12 * 3600;
constexpr int fee = 50;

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

class Match {
public:
    Match(const Trial& trial, int tokens) : world_(trial.seed), tokens_(tokens) {
        const int count = world_.random.pick(std::array{2, 2, 2, 3, 4, 4});
        for (int i = 1; i <= count; ++i) players_.emplace_back(world_, QString("Player%1").arg(i));
        isPrivate_ = tokens == 4 && world_.random.chance(0.5);
        mishapsPerSecond_ = trial.faults ? 1 / world_.random.between(20, 300) : 0;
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
        world_.advance(glance);
        backend::LudoTable* const table = serverTable();
        started_ = started_ || (table && table->state().game);
        if (table && table->state().game) inspect(*table);
        if (world_.random.chance(0.01)) require(allMoney() == money_, "money has appeared or vanished");

        for (OnlinePlayer& player : players_) {
            player.play();
            if (!started_ && player.idlesInLobby() && !player.serverTable()) seat(player);
            if (world_.random.chance(mishapsPerSecond_ * glance)) player.haveMishap();
        }
    }

    void seat(OnlinePlayer& player) {
        const int count = static_cast<int>(players_.size());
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
        if (waited < glance / 2) return;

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
    std::deque<OnlinePlayer> players_;
    const int tokens_;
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
