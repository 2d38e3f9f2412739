#include "Testing.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

TEST(OfflineLudo, ARollAgainstTheComputerAndAPassAndPlayGameThatIsLostBySkipping) {
    const BackendProgram backend;
    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Offscreen, R"({"developerMode": true})");
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");

    // The computer's seat 3 plays first; the die is the person's once it can be tapped.
    ASSERT_EQ(app.run({"tap Action_AIColor_Open", "tap chooseSeats:4", "tap Action_AIColor_OK",
                       "see Computer 3", "tap dice:0", "key back", "tap Action_Exit_Yes", "see Vs Computer"}),
              "ok");

    // Each skip costs the seat in turn a life, and the first seat runs out first.
    QStringList skips{"tap Action_SelectMode:1", "tap Action_SelectPlayers:2", "tap Action_Select_Color:2"};
    for (int skip = 0; skip < 7; ++skip) skips << "tap Action_Skip";
    ASSERT_EQ(app.run(skips), "ok");
    ASSERT_EQ(app.run({"see Better luck next time", "see Player 2", "tap Action_Back", "see Vs Computer"}),
              "ok");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
