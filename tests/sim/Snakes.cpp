#include "sim/Snakes.h"

#include "sim/SnakesReferee.h"
#include "snakes/room/RoomKeys.h"
#include "support/SnakesPlayer.h"

#include <map>
#include <set>

namespace marvolt::sim {
namespace {

using snakes::MatchScene;
namespace RoomKey = snakes::RoomKey;
namespace PlayerKey = snakes::PlayerKey;
using testing::SnakesPlayer;

constexpr Seconds frameLength = 0.1;
constexpr Seconds longestTurn = 180;
constexpr int fee = 50;
/// Today's longest one-way delay of a faulty line.
constexpr Seconds usualLag = 1.5;
/// A turn that passes without a throw must have come close to its 30 s.
constexpr Seconds shortestTimeOut = 20;
/// How long an app looks for an opponent before it gives up and goes back to the lobby, and how long a
/// paired app waits for its opponent to turn up.
constexpr Seconds longestSearch = 120;
/// How long a random join may leave two players who look for the same fee in rooms of their own.
constexpr Seconds longestApart = 100;

/// What goes wrong for one player. The chances are those of each turn.
struct Faults {
    Seconds lag = 0.02;
    double dawdling = 0;
    double backgrounding = 0;
    double leaving = 0;
    /// Of quitting while its last pawn walks home, so that two endings race.
    double quittingAtTheEnd = 0;

    static Faults draw(Random& random, Seconds longestLag) {
        return {pickLag(random, longestLag), random.pick(std::array{0.0, 0.02, 0.04, 0.3}),
                random.pick(std::array{0.0, 0.03}), random.pick(std::array{0.0, 0.0, 0.0, 0.01}),
                random.pick(std::array{0.0, 0.0, 1.0})};
    }

    static Seconds pickLag(Random& random, Seconds longestLag) {
        return random.pick(std::array{0.02, 0.3, longestLag});
    }
};

/// Taps what is offered, a little later or far too late.
class Bot : Owner {
public:
    /// With `longestLag`, the line of a faulty player changes its pace now and then, also in mid-turn.
    Bot(SnakesPlayer& phone, Faults faults, std::optional<Seconds> longestLag)
        : Owner(phone.platform().clock),
          phone_(phone),
          faults_(faults),
          random_(phone.world.random),
          lag_(std::make_shared<Seconds>(faults.lag)) {
        // The phone outlives the bot.
        phone.network.latency = [&random = random_, lag = lag_] { return random.between(0.005, *lag); };
        start(play());
        if (longestLag) start(changePace(*longestLag));
    }

private:
    Routine play() {
        while (true) {
            co_await seconds(random_.between(0.1, 0.8));
            if (!canAct()) continue;
            if (random_.chance(faults_.leaving)) leave();
            if (random_.chance(faults_.backgrounding)) co_await goAway();
            // Close to the end of the clock, where a tap and two time-outs race.
            if (random_.chance(faults_.dawdling) && canAct()) {
                const Seconds left = std::clamp(phone_.match()->timer.TimeRemaining(), 0.0, 30.0);
                co_await seconds(left + random_.between(-1.5, 1));
            }
            act();
            if (walksHomeLast() && random_.chance(faults_.quittingAtTheEnd)) co_await quitAsItEnds();
        }
    }

    /// Both pawns are home or on their way there, and the match is not yet over.
    bool walksHomeLast() {
        const MatchScene* const match = phone_.match();
        return match && !match->state.hasWon && !match->state.players.empty() &&
               std::ranges::all_of(match->state.players,
                                   [](const auto* pawn) { return pawn->cIndex == snakes_referee::home; });
    }

    /// Quits once its client has said that both pawns are home, before the room has passed that on.
    Routine quitAsItEnds() {
        const auto undecided = [this] { return phone_.match() && !phone_.match()->state.hasWon; };
        while (undecided() && phone_.match()->state.winToken < 2) co_await seconds(0.01);
        if (!undecided()) co_return;
        phone_.match()->ui.OnClickBtnHome();
    }

    Routine changePace(Seconds longestLag) {
        while (true) {
            co_await seconds(random_.between(1, 20));
            *lag_ = Faults::pickLag(random_, longestLag);
        }
    }

    bool canAct() {
        const MatchScene* const match = phone_.match();
        return match && (match->ui.turn.canThrow() || (match->ui.turn.canMove && !match->ui.turn.isMoving));
    }

    void act() {
        if (!canAct()) return;
        MatchScene& match = *phone_.match();
        match.ui.turn.OnClickBtnThrowDice();
        // Either pawn, offered or not: a tap on the wrong one must do nothing.
        random_.pick(match.state.players)->OnCustomMouseDown();
    }

    Routine goAway() {
        phone_.platform().lifecycle.setAway(true);
        co_await seconds(random_.between(1, 40));
        phone_.platform().lifecycle.setAway(false);
    }

    void leave() {
        switch (random_.range(0, 4)) {
        case 0: return phone_.match()->quitting.OnYesButtonClick();
        case 1: return phone_.match()->ui.OnClickBtnHome();
        case 2: return phone_.network.dropLinks();
        default:
            phone_.network.online = false;
            after(random_.between(20, 90), [this] { phone_.network.online = true; });
        }
    }

    SnakesPlayer& phone_;
    const Faults faults_;
    Random& random_;
    const std::shared_ptr<Seconds> lag_;
};

/// Judges both clients after every event by the simulator's own rules: where a throw takes a pawn, whom its
/// landing sends back, whose throw comes next, how long a turn lasts, what a time-out costs and how the match
/// ends. It takes the dice and the endings from what each client sends.
class Umpire {
public:
    Umpire(const std::array<SnakesPlayer*, 2>& players, const Timeline& timeline,
           const backend::RoomRelay& relay, const Trial& trial)
        : players_(players), timeline_(timeline), relay_(relay) {
        using Direction = testing::MemoryNetwork::Direction;
        for (std::size_t side = 0; side < players_.size(); ++side) {
            SnakesPlayer& player = *players_[side];
            const QString name = player.player.account.name;
            player.network.tap = [this, side, name, &trial](Direction direction, const QString& message) {
                if (direction == Direction::ToServer) {
                    trial.note(timeline_.now(), name, "sends " + message);
                    sent(side, message);
                }
            };
            player.network.arrival = [this, side, name, &trial](Direction direction, const QString& message) {
                if (direction == Direction::ToApp) {
                    trial.note(timeline_.now(), name, "hears " + message);
                    heard(side, message);
                }
            };
            if (const MatchScene* const match = player.match()) {
                clocks_[side].turn = match->state.currentPlayerTurn;
                seatActors_[match->state.mySeat()] = player.rooms().localPlayer().actor;
            }
            // The match's own handlers came first, so this one sees what each change has done.
            clocks_[side].changes = player.rooms().roomPropertiesChanged.subscribe(
                [this, side](const Json& change) { afterChange(side, change); });
        }
    }

    ~Umpire() {
        for (SnakesPlayer* player : players_) player->network.tap = player->network.arrival = nullptr;
    }

    Umpire(const Umpire&) = delete;
    Umpire& operator=(const Umpire&) = delete;

    void inspect() {
        if (fault_) throw Failure(fault_);
        for (std::size_t side = 0; side < players_.size(); ++side) follow(side);
        judgeDueLandings();
        std::erase_if(captures_,
                      [this](const auto& capture) { return resolved(capture.first, capture.second); });
    }

    /// Nothing has moved on either board for longer than any message takes.
    void settled() {
        require(captures_.empty(), "a pawn that was landed on alone was not sent back");
        for (std::size_t side = 0; side < players_.size(); ++side) {
            const MatchScene* const match = clients_[side].match;
            const auto& lives = clocks_[side].lives;
            if (!match || !lives) continue;
            require(match->ui.firstCard.livesLeft() == (*lives)[0] &&
                        match->ui.secondCard.livesLeft() == (*lives)[1],
                    "the lives shown are not what the time-outs in the room's order left");
        }
    }

private:
    static constexpr int pawnCount = 4;
    /// Both count by frames.
    static constexpr Seconds clockSlack = 0.05;
    static constexpr Seconds instant = 0.001;

    /// What the rules leave the side that threw last: another throw of its own, or its word that its turn is
    /// over. Its own client says which by what it sends next.
    struct AfterThrow {
        bool playsAgain = false;
        Seconds since = 0;
        /// The client has sent that a turn ran out on it, which passes the turn whatever the throw earned.
        bool timedOut = false;
        /// The client's count of turns: once the room has moved the turn on, the throw decides nothing.
        int turn = 0;
    };

    /// What one client shows, and where its own pawns stood at the last look.
    struct Client {
        MatchScene* match = nullptr;
        std::array<int, pawnCount> places{};
        /// The face that it sent last, until a pawn of its own has moved by it, and the client's count of
        /// turns then: a face that the room has moved on from is no longer the die of any move.
        int die = 0;
        int dieTurn = 0;
        std::optional<AfterThrow> afterThrow;
        /// Whether it shows the match won, once it shows an ending.
        std::optional<bool> ending;
        Subscription timeOuts;
    };

    /// The first news of a room that ends its match: a side lost or quit, an actor brought both pawns home,
    /// or an actor left.
    struct Ending {
        enum class Kind { Lost, Completed, Departed } kind;
        int who = 0;

        bool won(SnakesPlayer& player, int seat) const {
            const int actor = player.rooms().localPlayer().actor;
            switch (kind) {
            case Kind::Lost: return who != seat;
            case Kind::Completed: return who == actor;
            case Kind::Departed: return who != actor;
            }
            return false;
        }
    };

    /// The turn clock of one client, by the room's rule: a turn lasts from the last start written by a client
    /// that had heard the news with which the turn began. The numbers come with the frames that reach it.
    struct TurnClock {
        snakes::PlayerType turn = snakes::PlayerType::Player1;
        /// What came before the umpire began may have been a throw.
        bool thrown = true;
        std::optional<int> turnBegan;
        std::optional<qint32> start;
        /// Of the news that reached the client last.
        std::optional<int> number;
        std::optional<int> seen;
        int writer = 0;
        /// By seat, the actor that made the other side's pawns, as this client heard it.
        std::array<int, 2> makers = {};
        /// The number of the last "stop_timer" or "restart_timer" of the turn: a time-out that its writer
        /// wrote before it heard of it came too late.
        std::optional<int> lastWord;
        /// The side in turn has said that its own time ran out.
        bool ownTimeOut = false;
        /// By seat, what the time-outs that the room took in so far left each side; nothing where the client
        /// came into the room in mid-match.
        std::optional<std::array<int, 2>> lives =
            std::array{snakes_referee::fullLives, snakes_referee::fullLives};
        Subscription changes;

        /// Whether the news that reached the client last was written by one who had heard of the turn.
        bool ofThisTurn() const { return !turnBegan || !seen || *seen >= *turnBegan; }
        /// Whether the news that reached the client last was written after the turn's own last word.
        bool afterLastWord() const { return !lastWord || seen.value_or(0) >= *lastWord; }
    };

    /// A walk under way, whose end may send a pawn back.
    struct Landing {
        int mover = 0;
        int from = 0;
        int die = 0;
        int cell = 0;
        Seconds arrival = 0;
    };

    /// Reads what a client sends to the room: its throws, its faces and its word that the match is over.
    void sent(std::size_t side, const QString& text) {
        const Json frame = Json::parse(text.toUtf8());
        if (!frame.isArray() || frame.items().size() != 2 || !clients_[side].match) return;
        const QString op = frame.at(0).textOr();
        const Json& body = frame.at(1);
        if (op == "call" && body["name"].textOr() == "GameCompleted" && !fault_ && !ownPawnsHome(side))
            fault_ = "a player ended the match without both pawns home";
        const Json& change = body["change"];
        Client& client = clients_[side];
        if (op == "playerProperties" && change.has(PlayerKey::liveUpdate) && client.afterThrow)
            client.afterThrow->timedOut = true;
        if (op != "roomProperties") return;
        const Json& ended = change[RoomKey::changeTurn];
        if (ended.isNumber() && ended.integer() == client.match->state.mySeat()) passed(client);
        if (change.has(RoomKey::rollDice)) thrown(client);
        if (change.has(RoomKey::diceNumber) && change[RoomKey::diceNumber].isNumber())
            faceSent(side, static_cast<int>(change[RoomKey::diceNumber].integer()));
    }

    /// Reads what the room tells a client, in the room's one order, for the first news that ends its match.
    void heard(std::size_t side, const QString& text) {
        const Json frame = Json::parse(text.toUtf8());
        if (!frame.isArray() || frame.items().size() != 2) return;
        const QString op = frame.at(0).textOr();
        const Json& body = frame.at(1);
        const auto number = [](const Json& value) -> std::optional<int> {
            return value.isNumber() ? std::optional(static_cast<int>(value.number())) : std::nullopt;
        };
        const Json& change = body["change"];
        TurnClock& clock = clocks_[side];
        std::optional<Ending>& ending = firstEndings_[side];
        if (op == "joined") {
            clock = TurnClock{.lives = std::nullopt, .changes = std::move(clock.changes)};
            ending.reset();
        }
        clock.number = number(body["number"]);
        clock.seen = number(body["seen"]);
        clock.writer = number(body["actor"]).value_or(0);
        if (op == "roomProperties" && number(change[RoomKey::turnStart]) && clock.ofThisTurn())
            clock.start = *number(change[RoomKey::turnStart]);
        if (op == "spawn" && (body["template"] == "Player SnD" || body["template"] == "Player SnD Red"))
            clock.makers[body["template"] == "Player SnD" ? 0 : 1] = clock.writer;
        const bool fromTheSideInTurn = clock.writer == actorOf(side, static_cast<int>(clock.turn));
        if (op == "roomProperties" && (change.has(RoomKey::stopTimer) || change.has(RoomKey::restartTimer)) &&
            clock.ofThisTurn())
            clock.lastWord = clock.number;
        if (op == "playerProperties" && change.has(PlayerKey::liveUpdate) && fromTheSideInTurn &&
            clock.ofThisTurn())
            clock.ownTimeOut = true;

        if (ending) return;
        using Kind = Ending::Kind;
        const auto loser = number(change[RoomKey::gameLost]);
        if (op == "roomProperties" && loser && standsAsTimeOut(side, *loser))
            ending = Ending{Kind::Lost, *loser};
        else if (op == "roomProperties" && number(change[RoomKey::quitGame]))
            ending = Ending{Kind::Lost, *number(change[RoomKey::quitGame])};
        else if (op == "call" && body["name"].textOr() == "GameCompleted" && number(body["object"]))
            ending = Ending{Kind::Completed, *number(body["object"]) / marvolt::objectsPerActor};
        else if (op == "departed" && number(body["actor"]))
            ending = Ending{Kind::Departed, *number(body["actor"])};
    }

    /// The turn passes on a client only after a throw by the side in turn, or when its time is nearly up.
    void afterChange(std::size_t side, const Json& change) {
        TurnClock& clock = clocks_[side];
        MatchScene* const match = players_[side]->match();
        if (!match) return;
        clock.thrown = clock.thrown || (change.has(RoomKey::rollDice) && clock.ofThisTurn());
        const snakes::PlayerType turn = match->state.currentPlayerTurn;
        if (turn == clock.turn) return;
        if (change.has(RoomKey::changeTurn) && !clock.thrown &&
            ageOf(clock, relay_.time()) <= shortestTimeOut && !fault_)
            fault_ = "the turn passed without a throw or a time-out";
        const int ended = static_cast<int>(clock.turn);
        if (change.has(RoomKey::changeTurn) && clock.writer != actorOf(side, ended)) {
            // Another's word that the side's time ran out.
            if (!clock.afterLastWord() && !fault_)
                fault_ = "a time-out that the room took in after the turn's tap or draw passed the turn";
            clock.ownTimeOut = true;
        }
        if (clock.ownTimeOut && clock.lives)
            (*clock.lives)[ended] = snakes_referee::afterTimeOut((*clock.lives)[ended]).value_or(0);
        clock.ownTimeOut = false;
        clock.lastWord.reset();
        clock.turn = turn;
        clock.thrown = false;
        clock.turnBegan = clock.number;
    }

    /// Another's word that a side has lost on time stands only as a time-out would: in that side's turn,
    /// after its last tap or draw in the room's order, and after a throw or with less than half the turn
    /// left.
    bool standsAsTimeOut(std::size_t side, int loser) const {
        const TurnClock& clock = clocks_[side];
        if (clock.writer == actorOf(side, loser)) return true;
        return static_cast<int>(clock.turn) == loser && clock.ofThisTurn() && clock.afterLastWord() &&
               (clock.thrown || ageOf(clock, relay_.time()) >= snakes_referee::turnLength / 2);
    }

    /// The actor that plays the seat, as the client on that side knows it: itself, or the maker of the other
    /// side's pawns; before it has heard of that, the actor that the other client last played the seat as.
    int actorOf(std::size_t side, int seat) const {
        const MatchScene* const match = players_[side]->match();
        if (match && match->state.mySeat() == seat) return players_[side]->rooms().localPlayer().actor;
        return clocks_[side].makers[seat] != 0 ? clocks_[side].makers[seat] : seatActors_[seat];
    }

    /// At `now` on the room's clock. In 32 bits, since that wraps.
    static Seconds ageOf(const TurnClock& clock, qint32 now) {
        if (!clock.start) return 0;
        return static_cast<qint32>(static_cast<qint64>(now) - *clock.start) / 1000.0;
    }

    bool ownPawnsHome(std::size_t side) const {
        const Client& client = clients_[side];
        const int seat = client.match->state.mySeat();
        return client.places[2 * seat] == snakes_referee::home &&
               client.places[2 * seat + 1] == snakes_referee::home;
    }

    /// A throw of its own: the last one must have kept the turn.
    void thrown(Client& client) {
        judgeDueLandings();
        const std::optional<AfterThrow> after = std::exchange(client.afterThrow, std::nullopt);
        if (!fault_ && decides(client, after) && !after->playsAgain)
            fault_ = "the turn stayed after a throw that does not keep it";
    }

    /// Its word that its own turn is over: the last throw must not have kept the turn, unless the turn ran
    /// out.
    void passed(Client& client) {
        judgeDueLandings();
        const std::optional<AfterThrow> after = std::exchange(client.afterThrow, std::nullopt);
        const bool ranOut = after && (after->timedOut || timeline_.now() - after->since > shortestTimeOut);
        if (!fault_ && decides(client, after) && after->playsAgain && !ranOut)
            fault_ = "the turn did not stay after a six, a ladder, a capture or a pawn home";
    }

    /// A client decides its turn the moment that a walk ends, which may come before the next look: whom a
    /// landing that is due sends back is judged first, by the mover's board as it is then.
    void judgeDueLandings() {
        std::erase_if(landings_, [this](const Landing& landing) { return arrived(landing); });
    }

    /// A face that moves no pawn ends the throw: a six keeps the turn even then.
    void faceSent(std::size_t side, int die) {
        Client& client = clients_[side];
        client.die = die;
        client.dieTurn = client.match->state.turnNumber;
        const int seat = client.match->state.mySeat();
        const bool moves = snakes_referee::landing(client.places[2 * seat], die) ||
                           snakes_referee::landing(client.places[2 * seat + 1], die);
        if (!moves) expect(client, snakes_referee::keepsTheTurn(die, false, false, false));
    }

    void expectAfterLanding(Client& client, const Landing& landing, bool sendsBack) {
        const int partner = landing.mover ^ 1;
        const bool home = landing.cell == snakes_referee::home;
        // With both pawns home the match is over.
        if (home && client.places[partner] == snakes_referee::home) return client.afterThrow.reset();
        const bool climbed = snakes_referee::climbs(landing.from, landing.die);
        expect(client, snakes_referee::keepsTheTurn(landing.die, climbed, sendsBack, home));
    }

    static bool decides(const Client& client, const std::optional<AfterThrow>& after) {
        return after && after->turn == client.match->state.turnNumber;
    }

    void expect(Client& client, bool playsAgain) {
        client.afterThrow = AfterThrow{playsAgain, timeline_.now(), false, client.match->state.turnNumber};
    }

    /// The match of the client that plays the pawn, if it still plays.
    const MatchScene* ownerOf(int kind) const {
        for (const Client& client : clients_) {
            if (client.match && client.match->state.mySeat() == kind / 2) return client.match;
        }
        return nullptr;
    }

    void follow(std::size_t side) {
        Client& client = clients_[side];
        MatchScene* const match = players_[side]->match();
        if (match != client.match) begin(side, match);
        if (!match) return;
        seatActors_[match->state.mySeat()] = players_[side]->rooms().localPlayer().actor;
        for (const auto* pawn : match->state.players) {
            const int kind = pawn->kind();
            const int from = std::exchange(client.places[kind], pawn->cIndex);
            if (pawn->cIndex != from) moved(client, kind, from, pawn->cIndex);
        }
        followEnding(client);
    }

    /// What a client shows is the first news of the room that ends its match: both pawns home win for their
    /// side, a loss or a quit lose for it, and the opponent's leaving wins. It never changes, and the two
    /// clients agree on it.
    void followEnding(Client& client) {
        const snakes::WinLostUI& results = client.match->results;
        const bool won = results.WinnerUI.visible();
        if (!won && !results.LostUI.visible()) return;
        if (client.ending) return require(*client.ending == won, "the ending of a match changed");
        client.ending = won;
        const std::size_t side = &client == &clients_[0] ? 0 : 1;
        const std::optional<Ending>& first = firstEndings_[side];
        if (first)
            require(won == first->won(*players_[side], client.match->state.mySeat()),
                    "the first ending in the room's order did not stand");
        const Client& other = clients_[&client == &clients_[0] ? 1 : 0];
        require(!other.ending || !other.match || *other.ending != won, "both players see the same ending");
    }

    /// A new match on that client, or none: what was under way there no longer counts, and its own pawns
    /// start afresh.
    void begin(std::size_t side, MatchScene* match) {
        Client& client = clients_[side];
        client = Client{.match = match};
        client.places.fill(snakes_referee::start);
        landings_.clear();
        captures_.clear();
        if (!match) return;
        // The other client may still hear of a capture that this one made before it left.
        std::erase_if(sentBack_, [&](int kind) { return kind / 2 == match->state.mySeat(); });
        client.timeOuts = match->timer.EventOnTurnTimerEnd.subscribe([this, side] { timedOut(side); });
    }

    void moved(Client& client, int kind, int from, int to) {
        if (to == snakes_referee::start) {
            require(sentBack_.erase(kind) > 0,
                    "a pawn went back to its start, though nobody landed on it alone");
            return;
        }
        // A face that its client could not send, as when it had just lost the room, is nobody's to judge.
        const int die = client.dieTurn == client.match->state.turnNumber ? std::exchange(client.die, 0) : 0;
        if (die == 0) return;
        require(snakes_referee::landing(from, die) == to, "a pawn moved where the die does not take it");
        landings_.push_back({kind, from, die, to, timeline_.now() + snakes_referee::walkLength(from, die)});
        // Its client may decide the turn as soon as the walk ends, before the next look; whom the landing
        // sends back is known for sure only then, and until then it is whom the mover's board shows there.
        expectAfterLanding(client, landings_.back(), victimOf(*client.match, to).has_value());
    }

    /// Which of the opponent's pawns a landing on the cell sends back, by the mover's board.
    static std::optional<int> victimOf(const MatchScene& mover, int cell) {
        std::vector<int> others;
        for (const auto* pawn : mover.state.opponents) others.push_back(pawn->cIndex);
        return snakes_referee::sentBack(cell, others);
    }

    /// Once the walk has ended, its landing sends back whom the mover's board shows alone on the cell. A walk
    /// broken off lands nowhere.
    bool arrived(const Landing& landing) {
        const MatchScene* const mover = ownerOf(landing.mover);
        if (!mover) return true;
        if (mover->state.pawns[landing.mover].cIndex != landing.cell) {
            // Sent back on its way, by a capture made before the throw that its client heard of only now: the
            // throw earns what its face earns without a landing.
            if (mover->state.pawns[landing.mover].cIndex == snakes_referee::start) {
                for (Client& client : clients_) {
                    if (client.match == mover && decides(client, client.afterThrow))
                        expect(client, snakes_referee::keepsTheTurn(landing.die, false, false, false));
                }
            }
            return true;
        }
        if (timeline_.now() + instant < landing.arrival) return false;
        const auto victim = victimOf(*mover, landing.cell);
        if (victim) {
            const int kind = mover->state.opponents[*victim]->kind();
            captures_[kind] = landing.cell;
            sentBack_.insert(kind);
        }
        for (Client& client : clients_) {
            // Unless the room has moved the turn on meanwhile.
            if (client.match == mover && decides(client, client.afterThrow))
                expectAfterLanding(client, landing, victim.has_value());
        }
        return true;
    }

    /// A capture is done when its victim's owner shows it at its start. When its owner shows it elsewhere,
    /// the mover's board was behind: the capture may still come, but is not owed.
    bool resolved(int victim, int cell) const {
        const MatchScene* const owner = ownerOf(victim);
        return !owner || owner->state.pawns[victim].cIndex != cell;
    }

    /// Runs after the match's own handling of the clock, inside the clock's routine, and so it keeps what it
    /// finds for the next look.
    void timedOut(std::size_t side) {
        if (!fault_) fault_ = judgeTimeOut(side);
    }

    /// What a time-out costs is judged by where the room puts the client's word of it.
    const char* judgeTimeOut(std::size_t side) {
        SnakesPlayer& player = *players_[side];
        if (!player.rooms().inRoom()) return nullptr;
        const Seconds age = ageOf(clocks_[side], player.rooms().serverTime());
        if (clocks_[side].start && age < snakes_referee::turnLength - clockSlack)
            return "a turn ran out early";
        return nullptr;
    }

    const std::array<SnakesPlayer*, 2> players_;
    const Timeline& timeline_;
    const backend::RoomRelay& relay_;
    std::array<TurnClock, 2> clocks_;
    std::array<Client, 2> clients_;
    /// By seat, the actor of the client that plays it, as last seen.
    std::array<int, 2> seatActors_ = {};
    std::vector<Landing> landings_;
    /// By client, since it last entered a room.
    std::array<std::optional<Ending>, 2> firstEndings_;
    /// The cells that pawns must be sent back from, by their kinds.
    std::map<int, int> captures_;
    /// The pawns that may go back to their start.
    std::set<int> sentBack_;
    const char* fault_ = nullptr;
};

class Table {
public:
    explicit Table(const Trial& trial) : world(trial.seed), trial_(trial) {}

    void play() {
        Random& random = world.random;
        if (trial_.faults && random.chance(0.5))
            world.backend().rooms.clockOrigin = INT_MAX - random.range(0, 200'000);
        const Seconds longestLag = trial_.lagOr(usualLag);
        // Before the bots, whose routines would not survive the restart of an app.
        if (trial_.faults && random.chance(0.25)) abandonPairing(longestLag);
        for (SnakesPlayer* player : players_) {
            bots_.emplace_back(*player, trial_.faults ? Faults::draw(random, longestLag) : Faults(),
                               trial_.faults ? std::optional(longestLag) : std::nullopt);
        }
        one.search(fee);
        world.advance(random.chance(0.5) ? 0 : random.between(0, 5));
        two.search(fee);
        playMatch();
        const auto isStillThere = [](SnakesPlayer* player) {
            return showsResults(*player) && player->network.online && player->rooms().otherMember();
        };
        if (random.chance(0.2) && std::ranges::all_of(players_, isStillThere)) rematch();
        goHome();
    }

    testing::World world;
    /// Why a match could not be judged, if one could not.
    QString endedEarly;

private:
    static bool showsResults(SnakesPlayer& player) {
        return player.match() && player.match()->results.gameEnded();
    }

    /// Two players are paired on slow lines, and one of them drops out, mostly before the match begins.
    void abandonPairing(Seconds longestLag) {
        for (SnakesPlayer* player : players_)
            player->network.latency = [&random = world.random, longestLag] {
                return random.between(0.005, longestLag);
            };
        one.search(fee);
        two.search(fee);
        const auto paired = [this] { return one.rooms().otherMember() && two.rooms().otherMember(); };
        if (!meet(paired, longestLag)) return;
        world.advance(world.random.between(0, 1));
        // Its app is killed; the other hears that it has gone.
        SnakesPlayer& leaver = *world.random.pick(players_);
        leaver.restart();
        leaver.app().scenes.load(SceneNumber::boot);
        const auto inLobby = [](SnakesPlayer& player) {
            return player.app().scenes.activeNumber() == SceneNumber::lobby && !player.app().scenes.loading();
        };
        // The match may have begun already, and ends with the results.
        const auto goneHome = [&] {
            for (SnakesPlayer* player : players_) {
                if (showsResults(*player)) player->match()->results.OnClickBtnHome();
            }
            return inLobby(one) && inLobby(two);
        };
        require(world.advanceUntil(goneHome, longestSearch + slackOf(longestLag)),
                "a player did not get home from an abandoned pairing");
        // Its fees come back before the next match, whose payments are checked one by one.
        world.advance(backend::GameRecords::abandonedAfter + 30);
        require(world.core().stakes.held() == 0, "the fees of an abandoned pairing were not refunded");
        require(one.money() + two.money() == 2 * backend::Accounts::welcomeBonus,
                "money appeared or vanished");
    }

    /// Waits until the players have met. On a line bad enough, meeting is not promised: a room link that
    /// hears nothing for long enough gives up, and an app that does not find its opponent in time gives up
    /// too. What must happen then is that, by the time that their own search would have ended, each is back
    /// in the lobby or, where the other left the match before it could begin, shows its result.
    bool meet(const std::function<bool()>& met, Seconds longestLag) {
        if (world.advanceUntil(met, longestApart)) return true;
        if (apart() != "the players did not meet") throw Failure(apart());
        if (world.advanceUntil(met, longestSearch - longestApart + slackOf(longestLag))) return true;
        for (SnakesPlayer* player : players_) {
            if (showsResults(*player)) player->match()->results.OnClickBtnHome();
        }
        require(world.advanceUntil([this] { return one.isHome() && two.isHome(); }, slackOf(longestLag)),
                "the players neither met nor went back to the lobby");
        return false;
    }

    /// What a message on a line as slow as this can add to an app's own deadline: one way and back, twice.
    static Seconds slackOf(Seconds longestLag) { return 4 * longestLag + 5; }

    /// Why two players who look for the same fee did not meet.
    QString apart() {
        const bool inRooms = one.rooms().inRoom() && two.rooms().inRoom();
        return inRooms && one.rooms().room().name != two.rooms().room().name
                   ? "two players who look for the same fee wait in rooms of their own"
                   : "the players did not meet";
    }

    void playMatch() {
        const auto hasStarted = [this] { return one.isPlaying() && two.isPlaying(); };
        if (!meet(hasStarted, trial_.lagOr(usualLag))) {
            if (endedEarly.isEmpty()) endedEarly = "the players never met";
            return;
        }
        Umpire umpire(players_, world.timeline, world.backend().rooms, trial_);
        const auto before = std::pair(one.money(), two.money());
        const auto reported = std::pair(one.reports().size(), two.reports().size());

        QString turns;
        Seconds progressAt = 0;
        while (!std::ranges::all_of(players_, [](auto* p) { return p->isHome() || showsResults(*p); })) {
            world.advanceUntil([&] { return umpire.inspect(), false; }, 0.25);
            compareIfSettled(umpire);
            if (const QString now = progress(); now != std::exchange(turns, now))
                progressAt = world.timeline.now();
            require(world.timeline.now() - progressAt < longestTurn, "the match hangs");
        }

        const QString first = one.reports().sliced(reported.first);
        const QString second = two.reports().sliced(reported.second);
        require(first.size() <= 1 && second.size() <= 1, "a player reported twice");
        require(first != "Y" || second != "Y", "both players won");
        require(first != "N" || second != "N", "both players lost");
        require(trial_.faults || (first + second).size() == 2, "a player did not report");
        for (const auto& [player, report, money] :
             {std::tuple(&one, first, before.first), std::tuple(&two, second, before.second)}) {
            if (report == "N") require(player->money() == money, "the loser was paid");
            if (showsResults(*player) && !player->match()->results.winningAmountText.text().isEmpty())
                require(player->money() == money + 2 * fee, "the winner was not paid the pot");
        }
    }

    /// A number that changes whenever the match moves on.
    /// A turn that a tap in its last seconds keeps again and again may last for minutes: a move counts too.
    QString progress() {
        QString state;
        for (SnakesPlayer* player : players_) {
            const MatchScene* const match = player->match();
            if (!match) {
                state += "none;";
                continue;
            }
            state += QString::number(match->state.turnNumber);
            for (const auto& pawn : match->state.pawns) state += ',' + QString::number(pawn.cIndex);
            state += ';';
        }
        return state;
    }

    /// Both clients are compared whenever nothing has changed on either for longer than any message takes.
    void compareIfSettled(Umpire& umpire) {
        if (!one.isPlaying() || !two.isPlaying()) return;
        for (SnakesPlayer* player : players_) {
            if (!player->network.online || !player->rooms().otherMember()) return;
        }
        const auto boards = std::pair(snapshot(*one.match()), snapshot(*two.match()));
        if (boards != std::exchange(boards_, boards)) changedAt_ = world.timeline.now();
        const Seconds quiet = trial_.faults ? std::max(3.5, 2 * trial_.lagOr(usualLag) + 0.5) : 0.4;
        const bool settled = world.timeline.now() - changedAt_ > quiet;
        if (settled && boards.first != boards.second)
            throw Failure("the boards differ: " + boards.first + " against " + boards.second);
        require(!settled || !one.match()->ui.turn.canThrow() || !two.match()->ui.turn.canThrow(),
                "both clients offer the die");
        if (settled) umpire.settled();
    }

    static QString snapshot(MatchScene& match) {
        QString text = QString("turn %1, lives %2 %3")
                           .arg(static_cast<int>(match.state.currentPlayerTurn))
                           .arg(match.ui.firstCard.livesLeft())
                           .arg(match.ui.secondCard.livesLeft());
        for (const auto& pawn : match.state.pawns) {
            text += QString(", pawn %1/%2 at %3,%4")
                        .arg(pawn.cIndex)
                        .arg(pawn.posIndex)
                        .arg(pawn.body.x())
                        .arg(pawn.body.y());
        }
        return text;
    }

    void rematch() {
        for (SnakesPlayer* player : players_) {
            world.advance(world.random.pick(std::array{0.0, 0.1, 4.0}));
            if (player->match()) player->match()->results.OnClickBtnRematch();
        }
        const Seconds lag = trial_.lagOr(usualLag);
        if (!world.advanceUntil([&] { return !one.match() && !two.match(); }, longestSearch + slackOf(lag))) {
            // A line given up on ends the rematch: the player who is left on the results is told so, and goes
            // home.
            for (SnakesPlayer* player : players_) {
                if (!player->match()) continue;
                require(showsResults(*player) && !player->rooms().isConnected() &&
                            player->match()->results.noteText.text() ==
                                "The connection to your opponent was lost.",
                        "the rematch did not begin");
                player->match()->results.OnClickBtnHome();
            }
            return;
        }
        playMatch();
    }

    void goHome() {
        for (SnakesPlayer* player : players_) {
            if (player->match()) player->match()->results.OnClickBtnHome();
        }
        world.advance(backend::GameRecords::abandonedAfter + 30);
        require(one.isHome() && two.isHome(), "a player did not get home");
        require(world.backend().rooms.roomCount() == 0, "a room was left behind");
        require(world.core().stakes.held() == 0, "a fee was neither paid out nor refunded");
        require(one.money() + two.money() == 2 * backend::Accounts::welcomeBonus,
                "money appeared or vanished");
    }

    const Trial trial_;
    SnakesPlayer one{world, "Asha", frameLength};
    SnakesPlayer two{world, "Bilal", frameLength};
    const std::array<SnakesPlayer*, 2> players_{&one, &two};
    std::deque<Bot> bots_;
    std::pair<QString, QString> boards_;
    Seconds changedAt_ = 0;
};

} // namespace

Verdict playSnakes(const Trial& trial) {
    Table table(trial);
    table.play();
    return {table.world.timeline.now(), table.endedEarly};
}

} // namespace marvolt::sim
