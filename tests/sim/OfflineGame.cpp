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
    Inspector(GameManager& table, const Trial& trial) : table_(table), trial_(trial) {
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
        for (const int seat : allSeats) {
            board_[seat] = table_.Game[seat].indexes();
            noteFinished(seat);
        }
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
    /// How long after its die has come up a roll with no move, or the third six, hands the turn on: the die
    /// tumbles for 0.75 s, and the table waits up to 2 s more. A countdown that has run out meanwhile charges
    /// the seat then.
    static constexpr Seconds handOverPause = 2.75 + 0.2;

    Seconds now() const { return table_.clock().now(); }

    /// By what the simulator has seen: seats that have finished or run out of lives are out of play.
    bool inPlay(int seat) const {
        const bool seated = fourSeats() || seat % 2 == 0;
        return seated && !out_[seat] && std::ranges::count(finished_, seat) == 0;
    }

    /// The seat that plays after this one, by what the simulator has seen.
    int nextSeat(int seat) const {
        return referee::nextSeat(seat, [this](int other) { return inPlay(other); });
    }

    bool fourSeats() const { return table_.app.handOver.NoOfPlayer == 4; }

    /// Its lives, and -1 once it is out.
    int livesOf(int seat) const { return table_.Game[seat].ISAvailable ? table_.Game[seat].Life : -1; }

    /// Remembers the dice that have left the seat's hand since its last roll: only they can pay for a move.
    void followDice() {
        const bool rolled = table_.CurrentTurn == turn_ && table_.DiceArray.size() == held_.size() + 1 &&
                            std::equal(held_.begin(), held_.end(), table_.DiceArray.begin());
        if (table_.CurrentTurn != turn_ || table_.DiceArray.size() > held_.size()) {
            spent_.clear();
        } else {
            for (const int die : table_.DiceArray) takeOne(held_, die);
            spent_.insert(spent_.end(), held_.begin(), held_.end());
        }
        turn_ = table_.CurrentTurn;
        held_ = table_.DiceArray;
        if (rolled) judgeRoll(held_.back());
    }

    /// What a roll leaves the seat to do next, by the simulator's rules. Within a turn a seat rolls again
    /// after a six; otherwise it spends an extra turn, which begins its count of sixes anew. A person's six
    /// spends one too while it is owed one; the computer rolls on after its sixes.
    void judgeRoll(int die) {
        const bool sixEarnsIt = afterRoll_ == referee::AfterRoll::RollAgain;
        if (afterRoll_ && (!sixEarnsIt || (owed_ > 0 && !byComputer(turn_)))) {
            // A seat that plays alone gets the turn back each time it passes.
            const bool alone = nextSeat(turn_) == turn_;
            require(owed_ > 0 || alone, "a seat rolled again with no six or extra turn");
            owed_ = std::max(owed_ - 1, 0);
            sixes_ = 0;
        }
        sixes_ = die == 6 ? sixes_ + 1 : 0;
        rolledAt_ = now();
        note(turn_, QString("rolls a %1").arg(die));
        const std::vector<int>& tokens = board_[turn_];
        afterRoll_ = referee::afterRoll(sixes_, referee::anyMove(tokens, held_));
    }

    void checkMove(const Player_Ludo& token) {
        const int seat = token.PlayerID();
        const int from = board_[seat][token.MyOwnID];
        if (token.Index == from) return;

        if (token.Index == referee::yard) {
            const referee::Token captured{seat, token.MyOwnID};
            require(capture_ == captured || returning_ == captured, "a token was captured against the rules");
            (capture_ == captured ? capture_ : returning_).reset();
            return note(seat, QString("has token %1 sent back from %2").arg(token.MyOwnID).arg(from));
        }
        require(seat == turn_, "a token moved out of turn");
        require(!capture_, "a token moved before the capture that the rules demand");
        require(afterRoll_ != referee::AfterRoll::RollAgain,
                "a token moved before the roll that a six earns");
        require(afterRoll_ != referee::AfterRoll::Forfeit, "a token moved with the dice of three sixes");
        const auto die = std::ranges::find_if(
            spent_, [&](int each) { return referee::landing(from, each) == token.Index; });
        require(die != spent_.end(), "a token moved by no die that was rolled");
        spent_.erase(die);
        note(seat, QString("moves token %1 from %2 to %3").arg(token.MyOwnID).arg(from).arg(token.Index));
        capture_ = referee::victim(board_, seat, token.Index, [this](int other) { return inPlay(other); });
        if (capture_) owed_ += referee::extraTurnsForACapture;
        if (token.Index == referee::home) owed_ += referee::extraTurnsForAHome;
    }

    void noteFinished(int seat) {
        const bool allHome =
            std::ranges::all_of(board_[seat], [](int place) { return place == referee::home; });
        if (!allHome || std::ranges::count(finished_, seat) > 0) return;
        finished_.push_back(seat);
        owed_ = 0;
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
        // A seat charged with no life left is out, also when that ends the game.
        for (const int other : allSeats)
            out_[other] = out_[other] || (lives_[other] == 0 && livesOf(other) < 0);
        if (table_.referee.gameOver()) return;

        const bool ranOut = now() >= clockFrom_ + turnLength - instant;
        bool charged = false;
        for (const int other : allSeats) {
            const int lives = livesOf(other);
            if (lives == lives_[other]) continue;
            require(other == lastTurn_ && lives == lives_[other] - 1,
                    "a seat lost a life that it did not owe");
            require(ranOut || skippedAt_ == now(), "a life was lost before the countdown ran out");
            note(other, QString("loses a life, %1 left").arg(lives));
            // A roll with no move hands the turn on before it can run out: to the next seat, or anew to a
            // seat that is owed an extra turn or plays alone. The skip button may charge it first.
            const bool handedBack = owed_ > 0 || nextSeat(other) == other;
            const bool handingOver = now() < rolledAt_ + handOverPause + instant;
            require(afterRoll_ != referee::AfterRoll::Pass || handedBack || handingOver ||
                        skippedAt_ == now(),
                    "a roll with no move did not pass the turn");
            charged = true;
        }
        for (const int other : allSeats) {
            if (!out_[other]) continue;
            require(!table_.Game[other].ISAvailable, "a seat with no lives left plays on");
            for (const Player_Ludo& token : table_.Game[other].Player)
                require(!token.visible(), "a seat with no lives left keeps its tokens on the board");
        }
        if (charged) forgetTurn();
        // A seat that plays alone keeps the turn.
        const int next = nextSeat(lastTurn_);
        if (seat != lastTurn_ || (charged && next == seat)) {
            require(seat == next, "the turn passed to the wrong seat");
            require(charged || now() < clockFrom_ + turnLength + instant,
                    "a turn ran out and passed without a charge");
            require(charged || afterRoll_ != referee::AfterRoll::RollAgain,
                    "a six did not earn another roll");
            require(charged || owed_ == 0, "a capture or a token home did not earn another turn");
            forgetTurn();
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

    void forgetTurn() {
        afterRoll_.reset();
        sixes_ = 0;
        owed_ = 0;
    }

    void resetClock(int seat) {
        note(seat, "has the turn");
        lastTurn_ = seat;
        clockFrom_ = now();
        for (const int other : allSeats) lives_[other] = livesOf(other);
    }

    void note(int seat, const QString& what) const { trial_.note(now(), QString("seat %1").arg(seat), what); }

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
    const Trial& trial_;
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

    /// What the last roll of the turn leaves the seat to do; nothing before its first roll.
    std::optional<referee::AfterRoll> afterRoll_;
    int sixes_ = 0;
    Seconds rolledAt_ = 0;
    /// The extra turns that the seat in turn has earned and not yet taken.
    int owed_ = 0;
    std::array<bool, rules::seatCount> out_{};
    /// The seats that have brought all their tokens home, in that order.
    std::vector<int> finished_;

public:
    /// The order in which the game ends by the simulator's rules, or nothing while it goes on.
    std::optional<std::vector<int>> finalOrder() const {
        return referee::finalOrder(fourSeats(), finished_, [this](int seat) { return out_[seat]; });
    }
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

/// The badges and the results screen show the order that the rules give.
void judgeResults(GameManager& table, const std::vector<int>& order) {
    constexpr int podium = 3;
    for (int place = 0; place < std::ssize(order); ++place) {
        const Image& badge = table.UIPlayer[order[place]].LeftImage;
        const bool finished = table.Game[order[place]].allHome();
        if (place < podium && finished)
            require(badge.visible() && badge.sprite() == PlayerUI::WinnerSprite(place + 1),
                    "a seat that finished does not show its rank");
    }
    const auto found = std::ranges::find(order, table.LOCALPLAYERID);
    const auto rank = found == order.end() ? 0 : found - order.begin() + 1;
    const bool won = rank >= 1 && rank <= podium;
    require(table.results.WinUI.visible() == won && table.results.LossUI.visible() != won,
            "the wrong result is shown");
    // The offline table names one winner, as a table for two does.
    constexpr std::array rankLines{"You are Winner", "2nd Winner", "3rd Winner"};
    if (won) {
        return require(table.results.txtwinuserrank.text() == rankLines.at(rank - 1),
                       "the results show the wrong rank");
    }
    require(order.empty() ||
                table.results.lossers[0].txtName.text() == table.UIPlayer[order[0]].txtPlayerName.text(),
            "the results name the wrong winner");
}

} // namespace

Verdict playOfflineGame(const Trial& trial) {
    testing::World world(trial.seed);
    testing::Phone phone(world, frameLength);
    HandOver& handOver = phone.app().handOver;
    handOver.NoOfPlayer = trial.seed % 2 ? 4 : 2;
    handOver.GameMode = trial.seed / 2 % 2 ? GAMEMODE::LOCAL : GAMEMODE::AIMODE;
    handOver.LocalColor = static_cast<int>(trial.seed / 4 % 4);

    auto& table = phone.open<GameManager>(SceneNumber::offlineTable);
    Inspector inspector(table, trial);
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
    wait(40);
    const std::optional<std::vector<int>> order = inspector.finalOrder();
    require(order.has_value(), "the game ended before the rules end it");
    judgeResults(table, *order);
    require(!phone.audio.sources.at("ADSClock").playing, "the clock ticks on after the game");
    return {length};
}

} // namespace marvolt::sim
