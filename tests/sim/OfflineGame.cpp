#include "sim/OfflineGame.h"

#include "ludo/offline/GameManager.h"
#include "support/Phone.h"

namespace marvolt::sim {
namespace {

constexpr Seconds frameLength = 0.2;
constexpr Seconds longestGame = 12 * 3600;

/// Looks at the table after every step of the game. It knows the rules by itself, so that it can disagree.
class Inspector {
public:
    explicit Inspector(GameManager& table) : table_(table) { indexes_.fill(std::vector(4, rules::yard)); }

    void inspect() {
        followDice();
        std::size_t listed = 0;
        int travelling = 0;
        for (const int seat : allSeats) {
            for (const Player_Ludo& token : table_.Game[seat].Player) {
                checkMove(token);
                listed += checkPlace(token);
                travelling += token.visible() && token.onTopUI();
                require(!token.interactable() || seat == table_.CurrentTurn,
                        "a token takes taps out of turn");
            }
        }
        for (const int seat : allSeats) indexes_[seat] = table_.Game[seat].indexes();
        require(listed == countListed(), "a cell lists a token that is not there");
        require(travelling <= (table_.MoveInProgress ? 1 : 0), "a token is in the air");
    }

private:
    /// Remembers the dice that have left the seat's hand since its last roll: only they can pay for a move.
    void followDice() {
        if (table_.CurrentTurn != turn_ || table_.DiceArray.size() > held_.size()) {
            spent_.clear();
        } else {
            for (const int die : table_.DiceArray) takeOne(held_, die);
            spent_.insert(spent_.end(), held_.begin(), held_.end());
        }
        turn_ = table_.CurrentTurn;
        held_ = table_.DiceArray;
    }

    void checkMove(const Player_Ludo& token) {
        const int seat = token.PlayerID();
        const int from = indexes_[seat][token.MyOwnID];
        if (token.Index == from) return;

        if (token.Index == rules::yard) {
            require(seat != turn_ && !rules::isSafe(from), "a safe token was captured");
            require(countAt(turn_, seat, from) > 0, "a token was captured by nobody");
            require(countAt(seat, seat, from) == 1, "one of a pair was captured");
            return;
        }
        require(seat == turn_, "a token moved out of turn");
        require(token.Index <= rules::home, "a token went past home");
        const bool paid = from == rules::yard ? token.Index == 0 && (takeOne(spent_, 6) || takeOne(spent_, 1))
                                              : takeOne(spent_, token.Index - from);
        require(paid, "a token moved by no die that was rolled");
    }

    /// Gives the number of cells that list the token.
    std::size_t checkPlace(const Player_Ludo& token) const {
        const GameElements& seat = table_.Game[token.PlayerID()];
        if (token.onTopUI()) {
            require(!token.cell(), "a token is both in the air and on a cell");
            return token.Index == rules::yard ? std::ranges::count(seat.Way[0]->Players, &token) : 0;
        }
        if (token.Index == rules::yard) {
            require(!token.cell() && !token.IsActive, "a token of the yard is on the board");
            return 0;
        }
        const GridElement* const cell = seat.Way[token.Index];
        require(token.cell() == cell && std::ranges::count(cell->Players, &token) == 1,
                "a cell's list disagrees with a token's index");
        require(token.indexAt(token.x(), token.y()) == token.Index, "a token is drawn off its cell");
        require(token.IsFinished == (token.Index == rules::home),
                "a token is finished elsewhere than at home");
        return 1;
    }

    std::size_t countListed() const {
        std::size_t listed = 0;
        for (const GridElement& cell : table_.track.cells) listed += cell.Players.size();
        for (const GameElements& seat : table_.Game) {
            for (int index = rules::lastTrackIndex + 1; index <= rules::home; ++index)
                listed += seat.Way[index]->Players.size();
        }
        return listed;
    }

    /// The tokens of `owner` on the track cell that `seat` calls `index`.
    std::ptrdiff_t countAt(int owner, int seat, int index) const {
        return std::ranges::count_if(indexes_[owner], [&](int other) {
            return rules::trackCell(owner, other) == rules::trackCell(seat, index);
        });
    }

    static bool takeOne(std::vector<int>& dice, int die) {
        const auto found = std::ranges::find(dice, die);
        if (found == dice.end()) return false;
        dice.erase(found);
        return true;
    }

    GameManager& table_;
    /// Where the tokens stood before the step.
    std::array<std::vector<int>, rules::seatCount> indexes_;
    std::vector<int> held_;
    std::vector<int> spent_;
    int turn_ = 0;
};

/// Mostly what the seat in turn might tap, but anything at all can be hit.
void tapSomething(GameManager& table, Random& random) {
    GameElements& seat = table.Game[random.chance(0.85) ? table.CurrentTurn : random.pick(allSeats)];
    switch (random.range(0, 8)) {
    case 0:
    case 1: return seat.Dice.click();
    case 2: return table.chooser.dbuttons[random.range(0, 3)].click();
    case 3: return table.DiceThrow(random.range(0, 6));
    case 4: return table.Action_DButton_Move(random.range(1, 7));
    case 5: return table.Action_MovePlayer(random.range(-1, 5));
    default: return seat.Player[random.range(0, 4)].click();
    }
}

} // namespace

Seconds playOfflineGame(const Trial& trial) {
    testing::World world(trial.seed);
    testing::Phone phone(world, frameLength);
    HandOver& handOver = phone.app().handOver;
    handOver.NoOfPlayer = trial.seed % 2 ? 4 : 2;
    handOver.GameMode = trial.seed / 2 % 2 ? GAMEMODE::LOCAL : GAMEMODE::AIMODE;
    handOver.LocalColor = static_cast<int>(trial.seed / 4 % 4);

    auto& table = phone.open<GameManager>(SceneNumber::offlineTable);
    Inspector inspector(table);
    const auto wait = [&](Seconds duration) {
        world.advanceUntil([&] { return inspector.inspect(), false; }, duration);
    };

    Random& random = world.random;
    const double sloppiness = random.between(0, trial.faults ? 0.02 : 0.0012);
    while (!table.referee.gameOver()) {
        require(world.timeline.now() < longestGame, "the game does not end");
        // A long wait ends near the expiry, which then falls into a roll or a walk.
        wait(random.chance(sloppiness) ? random.between(26, 33) : random.between(0, 0.6));
        if (random.chance(sloppiness)) table.SkipButton.click();
        do {
            inspector.inspect();
            tapSomething(table, random);
        } while (random.chance(0.5));
    }

    const Seconds length = world.timeline.now();
    const std::vector<int> winners = table.referee.Winner;
    wait(40);
    require(!winners.empty() && winners == table.referee.Winner, "the finishing order is not settled");
    const bool won = std::ranges::count(winners, 0) == 1;
    require(table.results.WinUI.visible() == won && table.results.LossUI.visible() != won,
            "the wrong result is shown");
    require(!phone.audio.sources.at("ADSClock").playing, "the clock ticks on after the game");
    return length;
}

} // namespace marvolt::sim
