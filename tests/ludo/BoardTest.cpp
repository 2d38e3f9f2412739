/*
 * Checks the geometry of an offline board: how the four seats' paths overlap, how tokens share a
 * cell, which dice a token accepts and how hints are drawn. Tokens are placed through the
 * fixture's put() and dice forced through roll(). An index counts along a seat's own path, with -1
 * for the yard and 56 for home; the seats start 13 cells apart on a ring of 52, so a shared cell
 * has a different index for each seat.
 */
#include "OfflineFixture.h"
#include "ludo/hint/LineSmoother.h"

#include <QLineF>

namespace marvolt::testing {
namespace {

using Board = OfflineFixture;

TEST_F(Board, EveryPathIsUnbrokenAndMeetsTheOthersOnTheSharedTrack) {
    sit(4);
    for (const int seat : allSeats) {
        const auto& way = table->Game[seat].Way;
        Numbers safe;
        for (int index = 0; index < rules::home; ++index) {
            // A diagonal step is about 1.41 cell sides and passes; a straight jump over a cell is
            // 2 and fails.
            EXPECT_LT(QLineF(way[index]->position, way[index + 1]->position).length(),
                      1.5 * layout::cellSide);
            EXPECT_EQ(layout::indexAt(seat, way[index]->position), index);
            if (index <= rules::lastTrackIndex && way[index]->CheckPoint) safe.push_back(index);
        }
        EXPECT_EQ(safe, (Numbers{0, 8, 13, 21, 26, 34, 39, 47}));
        EXPECT_EQ(way[13], table->Game[(seat + 1) % 4].Way[0]);
        EXPECT_EQ(layout::indexAt(seat, token(seat, 0).position()), rules::yard);
    }
}

TEST_F(Board, TheLocalSeatSitsAtTheBottomInItsColour) {
    sit(4, GAMEMODE::LOCAL, 2);
    // The second round must change nothing: the rotation stays 180 and does not add up.
    for (int time = 0; time < 2; ++time) {
        table->SetColors(2);
        table->SetMySeat(1);
    }
    EXPECT_EQ(table->GameBoard.rotation(), 180);
    EXPECT_EQ(&table->Game[1], &table->Game.atPlace(0));
    for (const int seat : allSeats) {
        EXPECT_EQ(table->UIPlayer[seat].colour(), (seat + 1) % 4);
        EXPECT_EQ(token(seat, 3).sprite(), PlayerColor::of(seat + 1).PlayerCoucki);
        EXPECT_EQ(token(seat, 3).PlayerID(), seat);
    }
}

TEST_F(Board, TokensShareACellInSlotsAndInColumnsOnceItIsCrowded) {
    sit(4);
    put(0, {8, 8});
    // Seat 1's index 47 is seat 0's cell 8: 47 + 13 = 60, less the ring's 52. Seat 2's 34 + 26 and
    // seat 3's 21 + 39 also give 60, so seven tokens end up in this cell.
    put(1, {47, 47});
    EXPECT_NE(token(0, 0).position(), token(0, 1).position());
    EXPECT_LT(token(0, 0).scale(), SetChild::OnePlayerScale);

    put(2, {34});
    put(3, {21, 21});
    Numbers heights;
    Numbers drawnAside;
    for (const Player_Ludo* child : table->Game[0].Way[8]->children) {
        heights.push_back(static_cast<int>(child->currentPosition.y()));
        drawnAside.push_back(static_cast<int>(child->currentPosition.x() + child->aside()));
    }
    EXPECT_EQ(heights, (Numbers{26, 21, 26, 21, -21, -16, -21}));
    // While they take taps, a seat's tokens lie apart, about the middle of the cell and within it.
    EXPECT_EQ(drawnAside, (Numbers{5, -5, 5, -5, 0, 5, -5}));

    put(3, {-1, -1});
    put(2, {-1});
    put(1, {-1, -1});
    put(0, {9});
    EXPECT_EQ(token(0, 1).scale(), SetChild::OnePlayerScale);
    EXPECT_EQ(token(0, 1).aside(), 0);
    EXPECT_EQ(token(0, 1).position(), table->Game[0].Way[8]->position);
}

TEST_F(Board, ATokenLeavesTheYardWithAOneOrASixAndNeedsTheExactCountHome) {
    sit();
    // From 53 home is 3 cells away, so 1 to 3 pass and 4 would overshoot.
    const struct {
        int index;
        Numbers walks;
    } cases[] = {{-1, {1, 6}}, {0, {1, 2, 3, 4, 5, 6}}, {50, {1, 2, 3, 4, 5, 6}}, {53, {1, 2, 3}}, {55, {1}},
                 {56, {}}};
    Player_Ludo& mover = token(0, 0);
    for (const auto& [index, walks] : cases) {
        table->mover.place(mover, index);
        Numbers accepted;
        for (int die = 1; die <= 6; ++die) {
            if (mover.IsWalk(die)) accepted.push_back(die);
        }
        EXPECT_EQ(accepted, walks) << index;
    }

    // The last case left the token at 56. Sending it to the yard resets Index but not IsFinished,
    // so even a 6 is refused.
    mover.SetMeAsStart();
    EXPECT_TRUE(mover.IsFinished) << "a finished token stays finished";
    EXPECT_EQ(mover.Index, rules::yard);
    EXPECT_FALSE(mover.IsWalk(6));

    Player_Ludo& idle = token(0, 1);
    idle.ActiveMe();
    world.advance(0.2);
    EXPECT_GT(idle.scale(), idle.currentScale);
    idle.DeActiveMe();
    token(0, 2).DeActiveMe();
    for (const Player_Ludo* resting : {&idle, &token(0, 2)}) {
        EXPECT_EQ(resting->scale(), resting->currentScale);
        EXPECT_FALSE(resting->interactable());
    }
}

TEST_F(Board, AHintCurvesFromEachMovableTokenUntilOneIsTapped) {
    sit();
    put(0, {3, -1, 20});
    roll(6);
    roll(4);
    EXPECT_FALSE(table->hint.Lrs[0].visible()) << "there is no hint for several dice";
    // This yard token uses up the 6, leaving a single 4, for which hints are drawn. Token 0 gets a
    // line from 3 to 3 + 4 = 7; token 3 is in the yard, cannot use a 4 and gets none.
    token(0, 1).click();
    world.advance(0.5);

    const CurvedLineRenderer& line = table->hint.Lrs[0];
    ASSERT_TRUE(line.visible());
    for (int index = 3; index <= 7; ++index)
        EXPECT_TRUE(line.linePositions.contains(table->Game[0].Way[index]->position));
    EXPECT_EQ(line.linePositions.back(), table->Game[0].Way[7]->position);
    EXPECT_FALSE(table->hint.Lrs[3].visible());

    token(0, 2).click();
    EXPECT_FALSE(line.visible());
}

TEST(LineSmoother, FillsLongPiecesAndRoundsCorners) {
    // At step 2 the piece of length 4 is split once and the one of 3.9 is not. The new point fits
    // a cubic whose slope at the corner is the mean of both pieces: 2 + (4 - 2) / 8 = 2.25 and (0
    // - 1.95) / 8 = -0.24375.
    const QList<QPointF> smooth = LineSmoother::SmoothLine({{0, 0}, {4, 0}, {4, 3.9}}, 2);
    EXPECT_EQ(smooth, (QList<QPointF>{{0, 0}, {2.25, -0.24375}, {4, 0}, {4, 3.9}}));
}

} // namespace
} // namespace marvolt::testing
