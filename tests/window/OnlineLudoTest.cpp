/*
 * Seats two players at one money table and follows the stake from the entry to the payout. Asha
 * joins first and has to see the entry amount before Bala joins with the same taps. Each window is
 * then awaited by a token of the opponent or of its own, so that nothing is tapped before the
 * table is up.
 */
#include "Testing.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

TEST(OnlineLudo, TwoPlayersMeetAtAMoneyTableAndTheOneWhoStaysWins) {
    const BackendProgram backend;
    const QByteArray settings = R"({"developerMode": true})";
    DrivenApp asha(backend.apiUrl(), DrivenApp::Display::Offscreen, settings);
    DrivenApp bala(backend.apiUrl(), DrivenApp::Display::Offscreen, settings);
    ASSERT_EQ(signUp(asha, backend, "Asha", "9876543210"), "ok");
    ASSERT_EQ(signUp(bala, backend, "Bala", "9876543211"), "ok");

    const QStringList join{"tap Action_Open_Random_Money:PlayWithMoney", "tap Action_Join_Random_Money"};
    ASSERT_EQ(asha.run(join), "ok");
    ASSERT_EQ(asha.run({"see Entry Amount : ₹ 20"}), "ok");
    ASSERT_EQ(bala.run(join), "ok");
    ASSERT_TRUE(asha.shows("token:2:3"));
    EXPECT_EQ(asha.read("txtPlayerName:2"), "Bala");
    // The cells are small, but every token is a target of the design's size.
    for (const int seat : {0, 2}) {
        for (int number = 0; number < 4; ++number) {
            // The names run from token:0:0 to token:2:3, seat first and then token, and seats 0
            // and 2 are the two in play.
            const std::optional<QRectF> area = asha.where(QString("token:%1:%2").arg(seat).arg(number));
            ASSERT_TRUE(area);
            EXPECT_GE(std::min(area->width(), area->height()), 55.9) << seat << ':' << number;
        }
    }
    ASSERT_EQ(asha.run({"tap Action_Emoji_Open", "tap Action_Emoji_Send:1"}), "ok");

    ASSERT_TRUE(bala.shows("token:0:0"));
    ASSERT_EQ(bala.run({"key back", "tap Action_Exit_Yes"}), "ok");
    // Two entries of ₹ 20 make the prize of 40, and Asha's balance goes from 500 to 480 and then
    // to 520.
    ASSERT_EQ(asha.run({"see You are a winner of 40 credits", "tap Action_Back", "see 520"}), "ok");
    EXPECT_THAT(asha.quit(), ::testing::IsEmpty());
    EXPECT_THAT(bala.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
