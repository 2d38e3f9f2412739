#include "Testing.h"
#include "support/SignUp.h"

#include <QRegularExpression>

namespace marvolt::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

/// The buttons that a screen reader reaches, by their names.
QStringList spoken(DrivenApp& app) {
    return app.ask("voice").section(' ', 1).split('|');
}

TEST(ScreenReader, ReachesOnlyWhatIsUncoveredAndTellsPiecesApart) {
    const BackendProgram backend;
    DrivenApp app(backend.apiUrl());
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");
    EXPECT_THAT(spoken(app), AllOf(Contains("Play Online"), Contains("Settings")));

    // A page, and a sheet over the lobby, hide what lies under them until they close.
    ASSERT_EQ(app.run({"tap Action_MyAccount_Open", "sleep 0.5"}), "ok");
    EXPECT_THAT(spoken(app), AllOf(Contains("Withdraw winnings"), Not(Contains("Play Online"))));
    ASSERT_EQ(app.run({"tap Action_MyAccount_Close", "tap Action_AddWallete_Open", "sleep 0.5"}), "ok");
    EXPECT_THAT(spoken(app), AllOf(Contains("Pay on the web page"), Not(Contains("Settings"))));
    ASSERT_EQ(app.run({"tap Action_AddWallete_Close", "sleep 0.5"}), "ok");
    EXPECT_THAT(spoken(app), AllOf(Contains("Play Online"), Contains("Settings")));

    // Against the computer: sixteen tokens with sixteen names, and only the player's own die to throw.
    ASSERT_EQ(
        app.run({"tap Action_AIColor_Open", "tap chooseSeats:4", "tap Action_AIColor_OK", "see Computer 3"}),
        "ok");
    ASSERT_TRUE(app.shows("rollable:0")) << "the loading overlay covers the table until it is set up";
    const QStringList buttons = spoken(app);
    const QStringList tokens = buttons.filter(" token ");
    EXPECT_EQ(tokens.size(), 16);
    EXPECT_EQ(QSet<QString>(tokens.cbegin(), tokens.cend()).size(), 16) << tokens.join(", ").toStdString();
    EXPECT_EQ(tokens
                  .filter(QRegularExpression(
                      "^(blue|red|green|yellow) token [1-4], (at the start|on square \\d+)$"))
                  .size(),
              16)
        << tokens.join(", ").toStdString();
    EXPECT_EQ(buttons.filter(" die").join(", "), "Roll the die");
    // The computer's die, once its turn comes, is no button either.
    ASSERT_EQ(app.ask("tap dice:0"), "ok");
    bool watched = false;
    for (int glance = 0; glance < 300 && !watched && app.ask("sleep 0.1") == "ok"; ++glance) {
        const QStringList names = app.names();
        // A throw that lets a token walk waits for the player to choose one, and a six for another throw.
        if (const QStringList movable = names.filter("movable:0:"); !movable.isEmpty())
            app.ask("tap " + QString(movable[0]).replace("movable:", "token:"));
        else if (names.contains("dice:0"))
            app.ask("tap dice:0");
        const auto computersTurn = [](const QStringList& shown) {
            return !shown.filter(QRegularExpression("^dice:[123]$")).isEmpty() && !shown.contains("dice:0");
        };
        if (!computersTurn(names)) continue;
        const QStringList heard = spoken(app);
        // Listening takes a moment, in which the computer may have handed the die back.
        if (!computersTurn(app.names())) continue;
        watched = true;
        EXPECT_THAT(heard.filter(" die"), IsEmpty());
    }
    EXPECT_TRUE(watched) << "the computer never had its turn";
    ASSERT_EQ(app.run({"key back", "tap Action_Exit_Yes", "see Vs Computer"}), "ok");
    EXPECT_THAT(app.quit(), IsEmpty());
}

} // namespace
} // namespace marvolt::testing
