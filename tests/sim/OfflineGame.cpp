#include "sim/OfflineGame.h"

#include "ludo/offline/GameManager.h"
#include "sim/Referee.h"
#include "support/Phone.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace marvolt::sim {
namespace {

constexpr Seconds frameLength = 0.2;
constexpr Seconds longestGame = 12 * 3600;

/// The name of a drawing, such as "die-6" for the die that shows a six.
QString pictureName(const QUrl& picture) {
    return QFileInfo(picture.path()).baseName();
}

/// The face of a die by its drawing; nothing while it tumbles or shows none.
std::optional<int> faceOf(const QUrl& picture) {
    static const QRegularExpression face("^die-([1-6])$");
    const QRegularExpressionMatch match = face.match(pictureName(picture));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

/// Looks at the table after every step of the game, and judges it by the simulator's own rules.
class Inspector {
public:
    Inspector(GameManager& table, const Trial& trial) : table_(table), trial_(trial) {
        board_.fill(std::vector(4, referee::yard));
        lives_.fill(-1);
    }

    void inspect() {
        followDice();
        int travelling = 0;
        bool anyMoving = false;
        for (const int seat : allSeats) {
            for (const Player_Ludo& token : table_.Game[seat].Player) {
                followToken(token);
                travelling += token.visible() && token.onTopUI();
                anyMoving = anyMoving || (token.visible() && !atRest(token));
                require(!token.interactable() || seat == table_.CurrentTurn,
                        "a token takes taps out of turn");
            }
            require(!begun_ || !table_.Game[seat].Dice.interactable() || seat == table_.CurrentTurn,
                    "a die takes taps out of turn");
        }
        checkCapture(anyMoving);
        for (const int seat : allSeats) noteFinished(seat);
        require(travelling <= 1, "two tokens are in the air at once");
        followTurn();
        followEnd();
    }

    /// The table shows its results.
    bool resultsShown() const { return table_.results.WinUI.visible() || table_.results.LossUI.visible(); }

    /// The skip button is about to be tapped, which may cost a life at once.
    void skipping() { skippedAt_ = now(); }

private:
    /// From the start of a turn, or of a roll after a six, until the turn runs out.
    static constexpr Seconds turnLength = 31;
    /// The longest roll or walk that a running-out turn waits for: a capture from far along, or a token home.
    static constexpr Seconds longestAction = 8;
    static constexpr Seconds instant = 0.01;
    /// How long after its die has come up a roll with no move, or the third six, hands the turn on: the table
    /// waits up to 2 s. A countdown that has run out meanwhile charges the seat then.
    static constexpr Seconds handOverPause = 2 + 0.2;
    /// A token that is drawn on the board and has not moved for this long stands where it is drawn: longer
    /// than a frame, over which any glide moves it.
    static constexpr Seconds stillFor = 0.3;
    /// How long after the rules end the game its results may take to come up: a token home is celebrated
    /// for a second first.
    static constexpr Seconds endPause = 2;

    using Hands = std::vector<std::vector<int>>;
    /// What the simulator has seen of a token since it last stood still.
    struct Departure {
        /// The turn, counted from the first, in which it left its place, and what the seat could move with.
        int turnNumber = 0;
        int seat = 0;
        std::optional<referee::AfterRoll> afterRoll;
        Hands hands;
    };
    struct Sighting {
        QPointF at;
        bool inAir = false;
        Seconds stillSince = -stillFor;
        std::optional<Departure> departure;
    };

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

    /// Its lives by the full hearts that its panel shows, and -1 once it shows the badge of a seat that is
    /// out.
    int livesOf(int seat) const {
        const PlayerUI& panel = table_.UIPlayer[seat];
        if (panel.LeftImage.visible() && pictureName(panel.LeftImage.sprite()) == "seat-out") return -1;
        return static_cast<int>(std::ranges::count_if(
            panel.Health, [](const Image& heart) { return pictureName(heart.sprite()) == "heart-full"; }));
    }

    /// The corner of the board at which the seat sits, as the table is turned for the person at it.
    int placeOf(int seat) const { return (seat - table_.LOCALPLAYERID + referee::seats) % referee::seats; }

    bool atRest(const Player_Ludo& token) const {
        const Sighting& seen = sightings_.at(&token);
        return !seen.inAir && now() >= seen.stillSince + stillFor;
    }

    /// Follows the rolls by the die of the seat in turn, which tumbles through drawings of no face before it
    /// shows the face that it has come up with. The dice that the seat holds are the simulator's own count:
    /// what it rolled in the turn and has not moved with. A roll that hands the turn on at once comes up on a
    /// die that is put away in the same instant.
    void followDice() {
        const std::optional<int> face = faceOf(table_.Game[turn_].Dice.sprite());
        if (face && !faceShown_) judgeRoll(*face);
        faceShown_ = face;
        if (table_.CurrentTurn == turn_) return;
        turn_ = table_.CurrentTurn;
        hands_ = {{}};
        faceShown_ = faceOf(table_.Game[turn_].Dice.sprite());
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
            // An extra turn begins with an empty hand.
            hands_ = {{}};
        }
        for (std::vector<int>& hand : hands_) hand.push_back(die);
        sixes_ = die == 6 ? sixes_ + 1 : 0;
        rolledAt_ = now();
        note(turn_, QString("rolls a %1").arg(die));
        const std::vector<int>& tokens = board_[turn_];
        afterRoll_ =
            referee::afterRoll(sixes_, std::ranges::any_of(hands_, [&](const std::vector<int>& hand) {
                                   return referee::anyMove(tokens, hand);
                               }));
    }

    /// Where the token is drawn, by the simulator's own map of the board: where it comes down from a walk, or
    /// where it has come to stand still. A captured token comes down on its start cell and glides into the
    /// yard from there. A token that has left its place is judged by the turn in which it left.
    void followToken(const Player_Ludo& token) {
        Sighting& seen = sightings_[&token];
        const bool inAir = token.onTopUI();
        const bool cameDown = seen.inAir && !inAir;
        const bool moves = inAir || token.position() != seen.at;
        if (moves || seen.inAir) seen.stillSince = now();
        seen.at = token.position();
        seen.inAir = inAir;
        if (!token.visible()) return;
        const referee::Token self{token.PlayerID(), token.MyOwnID};
        const bool sentBack = capture_ == self || std::ranges::count(returning_, self) > 0;
        const bool landsNow = cameDown && !sentBack;
        if (!landsNow && !atRest(token)) {
            if (moves && !seen.departure) seen.departure = Departure{turnNumber_, turn_, afterRoll_, hands_};
            return;
        }
        const int seat = token.PlayerID();
        const std::optional<int> drawn = referee::drawnPlace(placeOf(seat), token.x(), token.y());
        require(drawn.has_value(), "a token is drawn off its path");
        const std::optional<Departure> departure = std::exchange(seen.departure, std::nullopt);
        checkMove(token, *drawn, departure.value_or(Departure{turnNumber_, turn_, afterRoll_, hands_}));
        board_[seat][token.MyOwnID] = *drawn;
    }

    void checkMove(const Player_Ludo& token, int to, Departure left) {
        const int seat = token.PlayerID();
        const int from = board_[seat][token.MyOwnID];
        if (to == from) return;

        if (to == referee::yard) {
            const referee::Token captured{seat, token.MyOwnID};
            const auto returned = std::ranges::find(returning_, captured);
            require(capture_ == captured || returned != returning_.end(),
                    "a token was captured against the rules");
            if (capture_ == captured) capture_.reset();
            if (returned != returning_.end()) returning_.erase(returned);
            return note(seat, QString("has token %1 sent back from %2").arg(token.MyOwnID).arg(from));
        }
        require(seat == left.seat, "a token moved out of turn");
        require(!capture_, "a token moved before the capture that the rules demand");
        require(left.afterRoll != referee::AfterRoll::RollAgain,
                "a token moved before the roll that a six earns");
        require(left.afterRoll != referee::AfterRoll::Forfeit, "a token moved with the dice of three sixes");
        Hands leftOver;
        for (const std::vector<int>& hand : left.hands) walks(seat, from, to, hand, leftOver);
        require(!leftOver.empty(), "a token moved by no die that was rolled");
        const bool sameTurn = left.turnNumber == turnNumber_;
        if (sameTurn) hands_ = leftOver;
        note(seat, QString("moves token %1 from %2 to %3").arg(token.MyOwnID).arg(from).arg(to));
        capture_ = referee::victim(board_, seat, to, [this](int other) { return inPlay(other); });
        const int earned = (capture_ ? referee::extraTurnsForACapture : 0) +
                           (to == referee::home ? referee::extraTurnsForAHome : 0);
        // A walk that earns another turn keeps the turn until it has come to rest; the last token home
        // earns nothing.
        const bool finishes =
            std::ranges::count(board_[seat], referee::home) == std::ssize(board_[seat]) - 1 &&
            to == referee::home;
        require(sameTurn || earned == 0 || finishes, "a capture or a token home did not earn another turn");
        if (sameTurn) owed_ += earned;
    }

    /// Adds to `left` what each way of walking the seat's token from one place to the other leaves of the
    /// hand. A walk that lands and walks on in the same instant is drawn as one, so it may take several
    /// dice, but only through landings of which the rules make nothing: no capture and no home.
    void walks(int seat, int from, int to, const std::vector<int>& hand, Hands& left) const {
        for (std::size_t each = 0; each < hand.size(); ++each) {
            const std::optional<int> landed = referee::landing(from, hand[each]);
            if (!landed) continue;
            std::vector<int> rest = hand;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(each));
            if (*landed == to) {
                std::ranges::sort(rest);
                if (std::ranges::count(left, rest) == 0) left.push_back(rest);
            } else if (*landed != referee::home &&
                       !referee::victim(board_, seat, *landed, [this](int other) { return inPlay(other); })) {
                walks(seat, *landed, to, rest, left);
            }
        }
    }

    void noteFinished(int seat) {
        const bool allHome =
            std::ranges::all_of(board_[seat], [](int place) { return place == referee::home; });
        if (!allHome || std::ranges::count(finished_, seat) > 0) return;
        finished_.push_back(seat);
        owed_ = 0;
    }

    /// A capture is made before the walk that makes it is over; the captured token may still be on its way
    /// back. Once every token stands still, it has been made.
    void checkCapture(bool anyMoving) {
        if (capture_ && !atRest(table_.Game[capture_->seat].Player[capture_->number]))
            returning_.push_back(*std::exchange(capture_, std::nullopt));
        if (!anyMoving) require(!capture_, "a capture that the rules demand did not happen");
    }

    /// Once the rules end the game, the table shows its results.
    void followEnd() {
        if (!endedAt_ && finalOrder()) endedAt_ = now();
        require(!endedAt_ || resultsShown() || now() < *endedAt_ + endPause,
                "the game went on after the rules end it");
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
        if (finalOrder()) return;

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
            require(table_.CurrentTurn != other, "a seat with no lives left plays on");
            for (const Player_Ludo& token : table_.Game[other].Player)
                require(!token.visible(), "a seat with no lives left keeps its tokens on the board");
        }
        if (charged) forgetTurn();
        // A seat that plays alone keeps the turn.
        const int next = nextSeat(lastTurn_);
        if (seat != lastTurn_ || (charged && next == seat)) {
            require(seat == next, "the turn passed to the wrong seat");
            // A seat whose last token comes home as its turn runs out has finished, and owes nothing.
            const bool finished = std::ranges::count(finished_, lastTurn_) > 0;
            require(charged || finished || now() < clockFrom_ + turnLength + instant,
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
        ++turnNumber_;
        clockFrom_ = now();
        for (const int other : allSeats) lives_[other] = livesOf(other);
    }

    void note(int seat, const QString& what) const { trial_.note(now(), QString("seat %1").arg(seat), what); }

    bool byComputer(int seat) const {
        return table_.app.handOver.GameMode == GAMEMODE::AIMODE && seat != table_.LOCALPLAYERID;
    }

    GameManager& table_;
    const Trial& trial_;
    /// Where the tokens were last seen to stand still.
    referee::Board board_;
    std::map<const Player_Ludo*, Sighting> sightings_;
    /// The turns begun so far.
    int turnNumber_ = 0;
    std::optional<Seconds> endedAt_;
    std::optional<int> faceShown_;
    /// The dice that the seat in turn has rolled and not yet moved with: each hand that it may hold, since
    /// a token may leave the yard with either a 1 or a 6.
    Hands hands_{{}};
    int turn_ = 0;
    /// The token that the last landing must capture, until it has gone home.
    std::optional<referee::Token> capture_;
    /// The captured tokens that have left their cells for the yard.
    std::vector<referee::Token> returning_;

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
    /// How many seats have brought all their tokens home.
    int finishedCount() const { return static_cast<int>(finished_.size()); }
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

/// The badges and the results screen show the order that the rules give, of which the first `finished` seats
/// brought all their tokens home. A badge is told by its drawing.
void judgeResults(GameManager& table, const std::vector<int>& order, int finished) {
    constexpr int podium = 3;
    for (int place = 0; place < std::ssize(order) && place < std::min(finished, podium); ++place) {
        const Image& badge = table.UIPlayer[order[place]].LeftImage;
        require(badge.visible() && pictureName(badge.sprite()) == QString("rank-%1").arg(place + 1),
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
    while (!inspector.resultsShown()) {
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
    judgeResults(table, *order, inspector.finishedCount());
    require(!phone.audio.sources.at("ADSClock").playing, "the clock ticks on after the game");
    return {length};
}

} // namespace marvolt::sim
