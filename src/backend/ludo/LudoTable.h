// One online table from its first seat to its prizes: the clocks, and the events that tell the players.
//
// The game changes at once when a request is accepted. What follows is announced after a pause in which the
// players watch the animation, and no request is accepted during that pause.
#pragma once

#include "backend/ludo/Presence.h"
#include "backend/ludo/TableState.h"

#include <set>

namespace marvolt::backend {

/// What a table does beyond what the table protocol promises. An app that needs any of it is wrong, so a test
/// can turn it all off.
struct TableManners {
    /// A refusal is followed by the token list and, for the seat in turn, by its prompt again.
    bool retellsAfterRefusal = true;
    /// The turn clock allows 2 s more than it announces, for a move that is on its way.
    bool waitsForLateMoves = true;
    /// An acknowledgement leaves before anything that the request sets off; else up to this much later.
    bool answersAtOnce = true;
    static constexpr Seconds longestAnswerDelay = 1.5;
    /// How often a legal move is refused all the same, as by a server that has moved on, before the seat is
    /// asked again.
    double refusesLegalMoves = 0;

    static TableManners strict() { return {false, false, false, 0}; }
};

class LudoTable : public Owner {
public:
    using Answer = std::function<void(const Json&)>;

    LudoTable(Core& core, Presence& presence, const TableManners& manners, TableState state);

    const TableState& state() const { return state_; }
    bool hasFreeSeat() const { return !closed_ && std::ssize(state_.players) < state_.terms.players; }
    /// A closed table holds nobody, and can be thrown away once it owes nobody its end.
    bool closed() const { return closed_; }
    bool disposable() const;
    /// Whether the player was at the table when it ended, and has not yet read "end_game", which went out
    /// a short while ago.
    bool owesEndTo(UserId user) const;
    /// The table is waiting for a roll or a move, with nothing left to announce.
    bool awaitsPlayer() const { return deadline_.has_value(); }

    /// Takes the fee and gives the seat; nothing when the player cannot pay. There must be a free seat.
    std::optional<int> admit(const Account& account);
    void leave(int seat);
    /// The answer to a join or a rejoin.
    Json welcome(int seat) const;
    /// Answers a rejoin with the turn as it stands: in the pause after a roll or a move, once it is over.
    void rejoin(int seat, const Answer& answer);
    /// A connection of the seat's player has come to the table: once the player's app has read what it has
    /// been sent there, the seat has seen the game. At a table that has ended, the seat's next rejoin is told
    /// the end again.
    void cameBack(int seat);

    void roll(int seat, const Answer& answer);
    void move(int seat, int token, int die, const Answer& answer);
    void react(int seat, int reaction);
    void sendTokenList(int seat);

private:
    Routine sweepWaitingRoom();
    Routine startSoon();
    Routine awaitPlayer(Seconds pause);
    Routine showMove(int seat, int die, std::optional<LudoGame::TokenId> captured);
    /// A leave from a seat whose app has not seen the game: nobody pays for it.
    void callOff(int seat);
    /// Notes when the seat's app has read what it has been sent, the start of the game among it.
    void watchShown(int seat);
    void missTurn();
    /// Pays the prizes once the game is over, and tries again later while the disk refuses it.
    void settleIfOver();
    /// Once the prizes are saved, or the game was called off: nothing is announced that is not on disk.
    void announceEnd();
    void refuse(int seat, const Answer& answer);
    void prompt(std::optional<int> onlySeat = {});
    void answerRejoins();
    bool mayAct(int seat) const { return awaitsPlayer() && state_.game->turn() == seat; }
    Seconds turnTime() const;
    void acknowledge(const Answer& answer, const Json& reply);

    /// Adds the room to the payload.
    void send(int seat, const QString& event, Json::Object payload);
    void broadcast(const QString& event, const Json::Object& payload, std::optional<int> exceptSeat = {});

    Core& core_;
    Presence& presence_;
    const TableManners& manners_;
    TableState state_;
    /// The one routine that leads to whatever happens next.
    RoutineHandle next_;
    std::optional<Seconds> deadline_;
    /// Rejoins that wait for the end of a pause.
    std::vector<std::pair<int, Answer>> rejoins_;
    bool closed_ = false;
    /// The seats whose apps have read "startGame", or what they were sent when they came back since, or that
    /// have had a roll or a move accepted.
    std::shared_ptr<std::set<int>> shown_ = std::make_shared<std::set<int>>();
    bool calledOff_ = false;
    /// The prizes are on disk.
    bool settled_ = false;
    /// The end waits for the prizes to be saved.
    bool endHeld_ = false;
    bool settling_ = false;
    Subscription retry_;
    /// "end_game" as it went out, when, and the seats whose apps have not yet read it.
    Json end_;
    Seconds endedAt_ = 0;
    std::shared_ptr<std::set<int>> endUnread_ = std::make_shared<std::set<int>>();
    /// The seats that have come back since, to be told the end on their rejoin.
    std::set<int> retellEnd_;
};

} // namespace marvolt::backend
