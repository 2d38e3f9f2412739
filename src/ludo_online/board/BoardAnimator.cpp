/*
 * Turns moves, captures and token lists into animations of the tokens. Each change is written to
 * the token's `Lane` at once, and the routine that shows it joins that lane's queue, which `play`
 * works off one step at a time. New moves are therefore computed from `Lane::position`, while
 * `token.Index` follows with what has been shown. Lanes are keyed by the addresses of the tokens
 * in `table_.Game`, so those tokens must not be moved in memory while the animator lives.
 */
#include "ludo_online/board/BoardAnimator.h"

#include "ludo_online/OnlineTable.h"
#include "ludo_online/protocol/TableMessages.h"
#include "shell/App.h"

namespace marvolt {
namespace {

bool isPosition(int position) {
    return position >= rules::yard && position <= rules::home;
}

} // namespace

BoardAnimator::BoardAnimator(OnlineTable& table) : table_(table), routines_(table.clock()) {
    for (GameElements& seat : table.Game) {
        for (Player_Ludo& token : seat.Player) {
            // The only place that creates lanes. Later lookups use `at`, which throws for a token
            // that is not one of this table's.
            Lane& lane = lanes_[&token];
            if (table.kind.faces) lane.face.emplace(table.clock(), token.face);
            pullFace(token, GestureType::Natural, 0);
        }
    }
}

void BoardAnimator::MovePlayerAuto(int index, int dvalue, int playerpos) {
    if (Player_Ludo* const token = find(playerpos, index)) move(*token, dvalue, Mover::Own);
}

void BoardAnimator::OtherMovePlayerAuto(int index, int dvalue, int playerpos) {
    Player_Ludo* const token = find(playerpos, index);
    if (!token || !messages::isDie(dvalue)) return;

    Lane& lane = lanes_.at(token);
    // A token list may have shown this move already. Say the token stood on 10 and a list put it
    // on 14: `listedFrom` is 10, a report of a 4 leads from there to 14, and nothing more is
    // walked. The exchange uses the note up, so it can absorb one report at most.
    const std::optional<int> before = std::exchange(lane.listedFrom, std::nullopt);
    if (!before || rules::destination(*before, dvalue) != lane.position)
        move(*token, dvalue, Mover::Reported);

    // Seating places tokens from this record, so it has to follow the move, even one that a list
    // had already shown.
    std::vector<int>& recorded = table_.user(playerpos).tokens;
    if (index < std::ssize(recorded)) recorded[index] = lane.position;
}

void BoardAnimator::move(Player_Ludo& token, int die, Mover mover) {
    Lane& lane = lanes_.at(&token);
    const std::optional<int> to = rules::destination(lane.position, die);
    if (!to) return;
    // The position changes before anything is seen. Two quick reports of 3 and 5 for a token on 10
    // thus lead to 13 and then on from 13, though the first walk is still running.
    const bool fromYard = std::exchange(lane.position, *to) == rules::yard;
    enqueue(token, fromYard ? leaveYard(token, mover) : walk(token, *to, mover));
}

void BoardAnimator::KillToken(const OnlinePlayClasses::KillElements& kill) {
    // The captured tokens have separate queues, which would run side by side. This shared counter
    // makes them take turns, and the routines own it jointly because they outlive this call.
    const auto capturesShown = std::make_shared<int>(0);
    int captures = 0;
    for (const OnlinePlayClasses::DeadToken& dead : kill.dead_tokens) {
        Player_Ludo* const token = find(dead.user, dead.token);
        if (!token) continue;
        lanes_.at(token).position = rules::yard;
        // Only tokens that exist take a number. A gap in the numbering would leave the later
        // retreats waiting for ever.
        enqueue(*token, retreat(*token, capturesShown, captures++));
    }
}

void BoardAnimator::place(Player_Ludo& token, int position) {
    if (!isPosition(position)) return;
    Lane& lane = lanes_.at(&token);
    lane.position = position;
    lane.listedFrom.reset();
    enqueue(token, jump(token, position));
}

void BoardAnimator::placeFromList(Player_Ludo& token, int position) {
    if (!isPosition(position)) return;
    Lane& lane = lanes_.at(&token);
    // A list that repeats the current position keeps the earlier note: 10, then 14, then 14 again
    // still remembers 10. `place` clears the note, so it is put back afterwards.
    const std::optional<int> before = position == lane.position ? lane.listedFrom : lane.position;
    if (position != lane.position) ++lane.listedMoves;
    place(token, position);
    lane.listedFrom = before;
}

void BoardAnimator::expectMove() {
    // Without this, a token listed from 10 to 14 would have its next real 4 taken for the move
    // already shown, and would stay on 14.
    for (auto& [token, lane] : lanes_) lane.listedFrom.reset();
}

void BoardAnimator::DeactivateTokenForOtherPlayer(int player_index) {
    for (Player_Ludo& token : table_.Game[player_index].Player) token.DeActivetOfOther();
}

std::vector<int> BoardAnimator::positionsOf(int seat) const {
    std::vector<int> positions;
    for (const Player_Ludo& token : table_.Game[seat].Player) positions.push_back(lanes_.at(&token).position);
    return positions;
}

bool BoardAnimator::atRest() const {
    // `play` ends only when its queue is empty, so a running player also accounts for the steps
    // still waiting.
    return std::ranges::none_of(lanes_, [](const auto& entry) { return entry.second.playing.running(); });
}

int BoardAnimator::RemoveIndexOnline(int userid, const GridElement& way) {
    const auto found = std::ranges::find(way.Players, userid, &Player_Ludo::PlayerID);
    return found == way.Players.end() ? -1 : static_cast<int>(found - way.Players.begin());
}

bool BoardAnimator::ISSafe(int id) {
    return id >= 0 && id <= rules::lastTrackIndex + 1 && rules::isSafe(id);
}

Player_Ludo* BoardAnimator::find(int seat, int number) const {
    const bool exists = messages::isSeat(seat) && number >= 0 && number < table_.kind.tokens;
    return exists ? &table_.Game[seat].Player[number] : nullptr;
}

void BoardAnimator::enqueue(Player_Ludo& token, Routine step) {
    Lane& lane = lanes_.at(&token);
    lane.steps.push_back(std::move(step));
    // A running player finds the new step by itself. Restarting it would cut off the step being
    // shown.
    if (!lane.playing.running()) routines_.restart(lane.playing, play(lane));
}

Routine BoardAnimator::play(Lane& lane) {
    // The step is removed only after it has finished, because the queue owns the routine being
    // awaited. Appending to a deque leaves references to its elements valid, so `enqueue` may add
    // steps meanwhile.
    for (; !lane.steps.empty(); lane.steps.pop_front()) co_await lane.steps.front();
}

Routine BoardAnimator::jump(Player_Ludo& token, int position) {
    if (position != token.Index) table_.mover.place(token, position);
    // Applied even if the token is in the yard already, so its size is right there in either case.
    if (position == rules::yard) token.setSize(table_.kind.placedSize);
    co_return;
}

Routine BoardAnimator::leaveYard(Player_Ludo& token, Mover mover) {
    if (mover == Mover::Own) {
        co_await table_.mover.leaveYard(token, 0.3);
        co_await seconds(0.1);
    } else {
        token.IsActive = true;
        token.Index = 0;
        co_await table_.mover.leaveYard(token, 0.2);
    }
}

Routine BoardAnimator::walk(Player_Ludo& token, int to, Mover mover) {
    const TableKind& kind = table_.kind;
    const bool own = mover == Mover::Own;
    const WalkPace pace{.hopTween = own ? 0.08 : 0.1,
                        .perHop = own ? 0.09 : 0.11,
                        .scale = kind.walkingScale,
                        .soundsLastHop = false,
                        .landsAFrameLater = own};

    if (!own) co_await seconds(0.3);
    table_.MoveInProgress = true;
    // The walk starts from the index last shown, not from the lane, which may be several moves
    // ahead. `Index` names the destination from the first hop on.
    co_await table_.mover.walk(token, std::exchange(token.Index, to), to, pace);
    if (!own) table_.MoveInProgress = false;

    if (ISSafe(to)) pullFace(token, GestureType::Happy, 7);
    if (to == rules::home) {
        table_.mover.celebrateHome(token);
        pullFace(token, GestureType::VeryHappy, 6);
        WinAnim(token);
        co_await seconds(own ? kind.ownHomePause : kind.reportedHomePause);
    }
    // An own move keeps the flag up through the pause at home; a reported one lowers it as soon as
    // the walk ends.
    if (own) table_.MoveInProgress = false;
}

Routine BoardAnimator::retreat(Player_Ludo& token, std::shared_ptr<int> capturesShown, int ownTurn) {
    const TableKind& kind = table_.kind;
    co_await until([&] { return *capturesShown == ownTurn; });
    table_.app.sound.PlayPlayerKill();

    // A token list may have sent it back already.
    if (token.Index != rules::yard) {
        token.IsFinished = false;
        const RetreatPace pace{
            .perCell = 0.03, .pauseOnStart = 0.1, .scale = 0.75, .sizeInYard = kind.capturedSize};
        co_await table_.mover.sendBack(token, pace);
        if (kind.faces) co_await seconds(1);
        pullFace(token, GestureType::Sad, 8);
    }
    // Counted even if there was nothing to send back; otherwise the next captured token would
    // never get its turn.
    ++*capturesShown;
}

void BoardAnimator::pullFace(Player_Ludo& token, GestureType type, Seconds duration) {
    if (std::optional<Gesture>& face = lanes_.at(&token).face) face->Change_Gesture(type, duration);
}

void BoardAnimator::WinAnim(Player_Ludo& P) {
    // Runs beside the queue, so neither the token's next step nor `atRest` waits for the cheer.
    if (table_.kind.faces) routines_.start(CheerAnim::DoAnimation(P));
}

} // namespace marvolt
