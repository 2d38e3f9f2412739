/*
 * Checks a seat's hearts and the blink that marks the seat in turn, on a panel and boards built
 * apart from the table's own. The blink is sampled at chosen moments of simulated time, as a
 * board's colour changes while the clock runs.
 */
#include "OfflineFixture.h"

namespace marvolt::testing {
namespace {

using SeatPanel = OfflineFixture;

TEST_F(SeatPanel, HeartsFillFromTheLeftAndNeverBelowNone) {
    PlayerUI panel(0, nullptr);
    // Lives outside 0 to 3 are clamped: -1 lights no heart and 5 lights three.
    for (const auto [lives, full] : {std::pair(3, 3), {2, 2}, {1, 1}, {0, 0}, {-1, 0}, {5, 3}}) {
        panel.SetLife(lives);
        Numbers shown;
        for (const Image& heart : panel.Health) shown.push_back(heart.sprite() == panel.HealthOn);
        Numbers expected(3, 0);
        std::fill_n(expected.begin(), full, 1);
        EXPECT_EQ(shown, expected) << lives;
    }
}

TEST_F(SeatPanel, TheBlinkMovesToTheSeatInTurnAndTheOthersRest) {
    Clock& clock = phone.app().clock;
    const QColor lit(0xFFD84D), resting(0x5A48B8);
    // The timer is given pointers to these boards, so they are declared before it and destroyed
    // after it.
    std::array<Node, 3> boards;
    TurnTimer timer(clock, lit, resting);
    for (Node& board : boards) timer.images.push_back(&board);
    const auto colours = [&] {
        std::vector<QColor> seen;
        seen.reserve(boards.size());
        for (const Node& board : boards) seen.push_back(board.color());
        return seen;
    };

    // A quarter of a second into a blink the board is on its way between the two colours.
    for (int time = 0; time < 2; ++time) {
        timer.StartAnimation(boards[1]);
        world.advance(0.25);
        // Slot 1 is compared with itself here, so the next two checks are what test the blinking
        // board.
        EXPECT_EQ(colours(), (std::vector{resting, boards[1].color(), resting}));
        EXPECT_NE(boards[1].color(), resting);
        EXPECT_NE(boards[1].color(), lit);
    }

    timer.StartAnimation_SNL(boards[0]);
    world.advance(0.25);
    EXPECT_EQ(colours(), (std::vector{lit, lit, lit})) << "the others rest at the first colour";

    timer.StopAnimation();
    EXPECT_EQ(colours(), (std::vector{lit, lit, lit}));
    world.advance(0.5);
    EXPECT_NE(boards[0].color(), lit) << "the blink itself goes on";
}

} // namespace
} // namespace marvolt::testing
