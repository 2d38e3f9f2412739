/*
 * Moves a token by lifting it out of the cells' lists and landing it in the list of its new cell,
 * after which the cell arranges its tokens again. The animated moves are coroutines, and between
 * lift and landing a walking token is in no list. The cell for an index comes from the path of the
 * token's own seat, so equal indexes of two seats need not mean the same cell.
 */
#include "ludo/table/TokenMover.h"

#include "engine/Tween.h"
#include "ludo/table/LudoTable.h"
#include "shell/App.h"

namespace marvolt {

Routine TokenMover::leaveYard(Player_Ludo& token, Seconds duration) {
    GridElement& start = cellAt(token, 0);
    lift(token);
    // The start cell is booked before the glide, so the token counts as an occupant while it is
    // still on its way. This has to follow `lift`, which would erase the entry; `land` finds it
    // and adds no second one.
    start.Players.push_back(&token);
    tweenPosition(token, token, start.position, duration);
    tweenScale(token, token, SetChild::OnePlayerScale, duration);
    co_await seconds(duration);

    land(token, 0);
    token.IsActive = true;
    token.Index = 0;
}

Routine TokenMover::walk(Player_Ludo& token, int from, int to, WalkPace pace) {
    constexpr QPointF raise(0, 18);
    lift(token);
    token.setScale(pace.scale);
    // From 8 to 10 makes three hops, 0.36 seconds at the default pace. The default tween of 0.1
    // ends within the 0.12 of its hop, so one hop does not run into the next.
    for (int index = from; index <= to; ++index) {
        tweenPosition(token, token, cellAt(token, index).position + raise, pace.hopTween);
        Q_EMIT token.hopped();
        if (index != to || pace.soundsLastHop) table_.app.sound.PlayPlayerMove();
        co_await seconds(pace.perHop);
    }
    if (pace.landsAFrameLater) co_await nextFrame();
    land(token, to);
}

Routine TokenMover::sendBack(Player_Ludo& token, RetreatPace pace) {
    table_.app.sound.PlayOhNo();
    table_.app.sound.PlayPlayerKill();
    lift(token);
    token.setSize(SetChild::OnePlayerSize);
    if (pace.scale) token.setScale(*pace.scale);
    // `lift` leaves `Index` alone, so it still tells where the run starts. From index 12 the token
    // shows 13 cells, 0.91 seconds at the default pace.
    for (int index = token.Index; index >= 0; --index) {
        token.setPosition(cellAt(token, index).position);
        co_await seconds(pace.perCell);
    }
    co_await seconds(pace.pauseOnStart);
    token.setSize(pace.sizeInYard);
    token.SetMeAsStart();
}

void TokenMover::celebrateHome(Player_Ludo& token) {
    table_.UIPlayer[token.PlayerID()].HomeParticle.Play();
    token.IsFinished = true;
    table_.app.sound.PlayHome();
}

void TokenMover::place(Player_Ludo& token, int index) {
    token.IsFinished = index == rules::home;
    // The yard has no cell on the path, so it is dealt with before `cellAt` is asked.
    if (index == rules::yard) {
        lift(token);
        token.SetMeAsStart();
        return;
    }
    // A token that is there already keeps its turn in the order of arrival.
    if (token.cell() != &cellAt(token, index)) lift(token);
    land(token, index);
    token.Index = index;
    token.IsActive = true;
}

void TokenMover::lift(Player_Ludo& token) {
    // The cell is noted before the token is detached, since it is needed at the end to close up
    // those that stay.
    const GridElement* const left = token.cell();
    // The whole path is searched, because a token can be listed in a cell that it is not attached
    // to, as during `leaveYard`.
    for (GridElement* cell : table_.Game[token.PlayerID()].Way) std::erase(cell->Players, &token);
    token.stopTweens();
    token.attachTo(nullptr);
    token.setOnTopUI(true);
    if (left) SetChild::SetGridChild(*left);
}

GridElement& TokenMover::cellAt(const Player_Ludo& token, int index) const {
    return *table_.Game[token.PlayerID()].Way.at(index);
}

void TokenMover::land(Player_Ludo& token, int index) {
    GridElement& cell = cellAt(token, index);
    if (std::ranges::count(cell.Players, &token) == 0) cell.Players.push_back(&token);
    token.attachTo(&cell);
    SetChild::SetGridChild(cell);
}

} // namespace marvolt
