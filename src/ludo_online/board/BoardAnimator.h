// Shows on the board what the server reports.
//
// A report counts at once: the animator always knows where the server last put each token. What is seen
// follows in a queue of that token's own, so a move, a capture and a token list never fight over one token,
// however closely they follow each other, and when the queue is empty the token stands where the server has
// it.
#pragma once

#include "ludo/table/TokenMover.h"
#include "ludo_online/protocol/OnlinePlayClasses.h"
#include "ludo_online/reactions/TokenFaces.h"

#include <deque>
#include <map>

namespace marvolt {

class OnlineTable;

class BoardAnimator {
public:
    explicit BoardAnimator(OnlineTable& table);

    // A token, seat, die or position that does not exist is ignored, and so is a move that cannot be made.

    /// The local player's move, once it is acknowledged.
    void MovePlayerAuto(int index, int dvalue, int playerpos);
    /// A move that the server reports.
    void OtherMovePlayerAuto(int index, int dvalue, int playerpos);
    /// Sends the named tokens back, one after the other.
    void KillToken(const OnlinePlayClasses::KillElements& kill);
    /// Puts the token there without a walk.
    void place(Player_Ludo& token, int position);
    /// The same, from a token list, which may have overtaken the report of the move that it shows.
    void placeFromList(Player_Ludo& token, int position);
    /// The server has asked for a move, so the next report is of one that no token list has shown yet.
    void expectMove();

    void DeactivateTokenForOtherPlayer(int player_index);

    /// Where the server last put the seat's tokens.
    std::vector<int> positionsOf(int seat) const;
    /// How many token lists have moved this token: a list that shows where it already stands does not count.
    int listedMoves(const Player_Ludo& token) const { return lanes_.at(&token).listedMoves; }
    /// Nothing is left to be shown.
    bool atRest() const;

    /// The position, in the cell's `Players`, of the seat's first token, or -1.
    static int RemoveIndexOnline(int userid, const GridElement& way);
    /// The indexes on which a token with a face smiles.
    static bool ISSafe(int id);

private:
    enum class Mover { Own, Reported };

    struct Lane {
        int position = rules::yard;
        /// Where it stood before a token list moved it with no report.
        std::optional<int> listedFrom;
        int listedMoves = 0;
        std::deque<Routine> steps;
        RoutineHandle playing;
        std::optional<Gesture> face;
    };

    Player_Ludo* find(int seat, int number) const;
    void move(Player_Ludo& token, int die, Mover mover);
    void enqueue(Player_Ludo& token, Routine step);
    static Routine play(Lane& lane);

    Routine jump(Player_Ludo& token, int position);
    Routine leaveYard(Player_Ludo& token, Mover mover);
    Routine walk(Player_Ludo& token, int to, Mover mover);
    Routine retreat(Player_Ludo& token, std::shared_ptr<int> capturesShown, int ownTurn);
    void pullFace(Player_Ludo& token, GestureType type, Seconds duration);
    void WinAnim(Player_Ludo& P);

    OnlineTable& table_;
    std::map<const Player_Ludo*, Lane> lanes_;
    Owner routines_;
};

} // namespace marvolt
