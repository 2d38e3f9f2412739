/*
 * Pairs two windows for a Snakes and Ladders match, lets one player quit and checks both balances
 * afterwards. Asha searches alone first, so that her countdown and the exit question can be
 * checked before Bilal's search completes the pair.
 */
#include "Testing.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

using ::testing::IsEmpty;

TEST(Snakes, TwoWindowsPairThrowAndSettleAMatchThatOneOfThemQuits) {
    const BackendProgram backend;
    DrivenApp asha(backend.apiUrl());
    DrivenApp bilal(backend.apiUrl());
    ASSERT_EQ(signUp(asha, backend, "Asha", "9876543210"), "ok");
    ASSERT_EQ(signUp(bilal, backend, "Bilal", "9876543211"), "ok");

    const QStringList search{"tap OnClickSNL", "pick priceDropDownList 50", "tap joinGameButtonClick"};
    ASSERT_EQ(asha.run(search), "ok");
    // The text 01:5 matches any time from 01:50 to 01:59, so the check does not hang on one exact
    // second.
    ASSERT_EQ(asha.run({"see 01:5", "key back", "tap OnExitNoButtonClicked"}), "ok");
    ASSERT_EQ(bilal.run(search), "ok");
    ASSERT_TRUE(asha.shows("pawn:3"));
    EXPECT_EQ(asha.read("totalAmountText"), "100");
    EXPECT_EQ(asha.read("pawn:0"), "-1");

    ASSERT_EQ(asha.ask("tap dice:0"), "ok");
    ASSERT_EQ(bilal.run({"tap OnClickBtnQuitGame", "tap OnYesButtonClick"}), "ok");
    ASSERT_EQ(asha.run({"see You've won 100 coins", "tap OnClickBtnRematch", "see Waiting for your opponent",
                        "tap OnClickBtnHome"}),
              "ok");
    // Both began with 500 and paid 50, which leaves Bilal 450, while the 100 won brings Asha to
    // 550. The rematch she walked away from must not have cost her another entry.
    for (const auto& [app, balance] : {std::pair(&asha, "550"), {&bilal, "450"}}) {
        ASSERT_TRUE(app->shows("LobbyUI"));
        EXPECT_EQ(app->ask(QString("see ") + balance), "ok");
        EXPECT_THAT(app->quit(), IsEmpty());
    }
}

} // namespace
} // namespace marvolt::testing
