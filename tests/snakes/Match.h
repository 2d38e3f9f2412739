// Two players at the start of a match, with dice that the test chooses.
#pragma once

#include "Testing.h"
#include "support/SnakesPlayer.h"

namespace marvolt::testing {

struct Match : ::testing::Test {
    using Pawn = snakes::SnakLadder::PlayerController;

    World world;
    /// The master, who moves first with pawns 0 and 1.
    SnakesPlayer asha{world, "Asha", 0.05};
    SnakesPlayer bilal{world, "Bilal", 0.05};
    const std::array<SnakesPlayer*, 2> both{&asha, &bilal};

    void SetUp() override {
        world.backend().rooms.clockOrigin = INT_MAX - 10'000; // The room's clock wraps in the first turn.
        asha.search(50);
        world.advance(1);
        bilal.search(50);
        ASSERT_TRUE(world.advanceUntil([&] { return asha.isPlaying() && bilal.isPlaying(); }));
        world.advance(0.1);
    }

    SnakesPlayer& ownerOf(int kind) { return kind < 2 ? asha : bilal; }
    Pawn& pawn(int kind) { return ownerOf(kind).match()->state.pawns[kind]; }
    Pawn& copyOf(int kind) { return ownerOf(3 - kind).match()->state.pawns[kind]; }

    void place(int kind, int cell) {
        pawn(kind).SetCellDataForThis(cell);
        world.advance(0.1);
    }

    /// Returns just after the draw.
    void roll(SnakesPlayer& player, int face) {
        snakes::LocalTurn& turn = player.match()->ui.turn;
        ASSERT_TRUE(turn.canThrow());
        turn.drawDie = [face] { return face; };
        turn.OnClickBtnThrowDice();
        world.advance(1.1);
    }

    /// Throws, taps the pawn, and waits until somebody may throw again.
    void move(int kind, int face) {
        roll(ownerOf(kind), face);
        pawn(kind).OnCustomMouseDown();
        world.advanceUntil([&] { return thrower() || asha.match()->state.hasWon; }, 5);
        world.advance(0.1);
    }

    SnakesPlayer* thrower() {
        const bool first = asha.match()->ui.turn.canThrow();
        const bool second = bilal.match()->ui.turn.canThrow();
        EXPECT_FALSE(first && second);
        return first ? &asha : second ? &bilal : nullptr;
    }

    void expectLives(int first, int second) {
        for (SnakesPlayer* player : both) {
            EXPECT_EQ(player->match()->ui.firstCard.livesLeft(), first);
            EXPECT_EQ(player->match()->ui.secondCard.livesLeft(), second);
        }
    }

    void bringAshaHome() {
        place(0, 97);
        place(1, 97);
        move(0, 2);
        move(1, 2);
    }

    static QString faceOf(const Pawn& pawn) { return QFileInfo(pawn.gesture.sprite().path()).baseName(); }
};

} // namespace marvolt::testing
