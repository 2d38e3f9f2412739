#include "sim/OfflineGame.h"

#include "ludo/offline/GameManager.h"
#include "sim/Referee.h"
#include "support/Phone.h"

namespace marvolt::sim {
namespace {

constexpr Seconds frameLength = 0.2;
constexpr Seconds longestGame = 12 * 3600;

/// Looks at the table after every step of the game, and judges it by the simulator's own rules.
class Inspector {
public:
    explicit Inspector(GameManager& table) : table_(table) {
        board_.fill(std::vector(4, referee::yard));
        lives_.fill(-1);
    }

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
            require(!begun_ || !table_.Game[seat].Dice.interactable() || seat == table_.CurrentTurn,
                    "a die takes taps out of turn");
        }
        checkCapture();
        for (const int seat : allSeats) board_[seat] = table_.Game[seat].indexes();
        require(listed == countListed(), "a cell lists a token that is not there");
        require(travelling <= (table_.MoveInProgress ? 1 : 0), "a token is in the air");
        followTurn();
    }

    /// The skip button is about to be tapped, which may cost a life at once.
    void skipping() { skippedAt_ = now(); }

private:
    /// From the start of a turn, or of a roll after a six, until the turn runs out.
    static constexpr Seconds turnLength = 31;
    /// The longest roll or walk that a running-out turn waits for: a capture from far along, or a token home.
    static constexpr Seconds longestAction = 8;
    static constexpr Seconds instant = 0.01;

    Seconds now() const { return table_.clock().now(); }

    bool inPlay(int seat) const { return table_.Game[seat].ISAvailable && !table_.Game[seat].ISWin; }

    /// Its lives, and -1 once it is out.
    int livesOf(int seat) const { return table_.Game[seat].ISAvailable ? table_.Game[seat].Life : -1; }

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
        const int from = board_[seat][token.MyOwnID];
        if (token.Index == from) return;

        if (token.Index == referee::yard) {
            const referee::Token captured{seat, token.MyOwnID};
            require(capture_ == captured || returning_ == captured, "a token was captured against the rules");
            (capture_ == captured ? capture_ : returning_).reset();
            return;
        }
        require(seat == turn_, "a token moved out of turn");
        require(!capture_, "a token moved before the capture that the rules demand");
        const auto die = std::ranges::find_if(
            spent_, [&](int each) { return referee::landing(from, each) == token.Index; });
        require(die != spent_.end(), "a token moved by no die that was rolled");
        spent_.erase(die);
        capture_ = referee::victim(board_, seat, token.Index, [this](int other) { return inPlay(other); });
    }

    /// A capture is made before the walk that makes it is over; the captured token may still be on its way
    /// back.
    void checkCapture() {
        if (capture_ && table_.Game[capture_->seat].Player[capture_->number].onTopUI())
            returning_ = std::exchange(capture_, std::nullopt);
        if (!table_.MoveInProgress) require(!capture_, "a capture that the rules demand did not happen");
    }

    /// Who plays next, and what a turn that runs out costs.
    void followTurn() {
        const int seat = table_.CurrentTurn;
        const Button& dice = table_.Game[seat].Dice;
        const bool offered = dice.visible() && dice.interactable();
        const bool newlyOffered = !std::exchange(offered_, offered) && offered;
        const QString shown = table_.UIPlayer[seat].Timertext.text();
        const bool countdownShown = std::exchange(shown_, shown) != "30" && shown == "30";
        if (!begun_) {
            begun_ = table_.txtTurn.text() != "Get ready";
            if (begun_) resetClock(seat);
            return;
        }
        if (table_.referee.gameOver()) return;

        const bool ranOut = now() >= clockFrom_ + turnLength - instant;
        bool charged = false;
        for (const int other : allSeats) {
            const int lives = livesOf(other);
            if (lives == lives_[other]) continue;
            require(other == lastTurn_ && lives == lives_[other] - 1,
                    "a seat lost a life that it did not owe");
            require(ranOut || skippedAt_ == now(), "a life was lost before the countdown ran out");
            charged = true;
        }
        // A seat that plays alone keeps the turn.
        const int next = referee::nextSeat(lastTurn_, [this](int other) { return inPlay(other); });
        if (seat != lastTurn_ || (charged && next == seat)) {
            require(seat == next, "the turn passed to the wrong seat");
            require(charged || now() < clockFrom_ + turnLength + instant,
                    "a turn ran out and passed without a charge");
            return resetClock(seat);
        }
        require(!charged, "a missed turn did not pass the turn");

        // A six and an extra turn start the countdown again, but only while it runs. A person is offered the
        // die then; the computer's panel shows the full count, which it does for two seconds.
        if (byComputer(seat) ? countdownShown : newlyOffered) {
            require(now() <= clockFrom_ + turnLength + instant,
                    "a turn that ran out went on without a charge");
            clockFrom_ = now();
        }
        require(now() < clockFrom_ + turnLength + longestAction, "a countdown ran out and cost nothing");
    }

    void resetClock(int seat) {
        lastTurn_ = seat;
        clockFrom_ = now();
        for (const int other : allSeats) lives_[other] = livesOf(other);
    }

    bool byComputer(int seat) const {
        return table_.app.handOver.GameMode == GAMEMODE::AIMODE && seat != table_.LOCALPLAYERID;
    }

    /// Gives the number of cells that list the token.
    std::size_t checkPlace(const Player_Ludo& token) const {
        const GameElements& seat = table_.Game[token.PlayerID()];
        if (token.onTopUI()) {
            require(!token.cell(), "a token is both in the air and on a cell");
            return token.Index == referee::yard ? std::ranges::count(seat.Way[0]->Players, &token) : 0;
        }
        if (token.Index == referee::yard) {
            require(!token.cell() && !token.IsActive, "a token of the yard is on the board");
            return 0;
        }
        const GridElement* const cell = seat.Way[token.Index];
        require(token.cell() == cell && std::ranges::count(cell->Players, &token) == 1,
                "a cell's list disagrees with a token's index");
        require(token.indexAt(token.x(), token.y()) == token.Index, "a token is drawn off its cell");
        require(token.IsFinished == (token.Index == referee::home),
                "a token is finished elsewhere than at home");
        return 1;
    }

    std::size_t countListed() const {
        std::size_t listed = 0;
        for (const GridElement& cell : table_.track.cells) listed += cell.Players.size();
        for (const GameElements& seat : table_.Game) {
            for (int index = referee::lastShared + 1; index <= referee::home; ++index)
                listed += seat.Way[index]->Players.size();
        }
        return listed;
    }

    static bool takeOne(std::vector<int>& dice, int die) {
        const auto found = std::ranges::find(dice, die);
        if (found == dice.end()) return false;
        dice.erase(found);
        return true;
    }

    GameManager& table_;
    /// Where the tokens stood before the step.
    referee::Board board_;
    std::vector<int> held_;
    std::vector<int> spent_;
    int turn_ = 0;
    /// The token that the last landing must capture, until it has gone home.
    std::optional<referee::Token> capture_;
    /// A captured token that has left its cell for the yard.
    std::optional<referee::Token> returning_;

    bool begun_ = false;
    bool offered_ = false;
    QString shown_;
    int lastTurn_ = 0;
    Seconds clockFrom_ = 0;
    Seconds skippedAt_ = -1;
    /// Each seat's lives at the start of the turn.
    std::array<int, rules::seatCount> lives_{};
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
        if (random.chance(sloppiness)) {
            inspector.skipping();
            table.SkipButton.click();
        }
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
