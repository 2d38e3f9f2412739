#include "Testing.h"
#include "support/SignUp.h"

#include <QRegularExpression>

namespace marvolt::testing {
namespace {

/// The entries of an open drop-down, by their names.
QStringList entriesOf(DrivenApp& app, const QString& dropdown) {
    return app.names().filter(QRegularExpression('^' + dropdown + ":(?!list$)"));
}

/// How many of the four seats' items of this kind are on screen, each checked to lie clear of the notices.
int seatsClearOf(DrivenApp& app, const QRectF& notices, const QString& kind) {
    int shown = 0;
    for (int seat = 0; seat < 4; ++seat) {
        const std::optional<QRectF> item = app.where(kind + ':' + QString::number(seat));
        if (!item) continue;
        ++shown;
        EXPECT_FALSE(notices.intersects(*item)) << "a notice covers " << kind.toStdString() << ':' << seat;
    }
    return shown;
}

/// What screenshots alone used to show: notices clear of the seats and of the open sheet, a drop-down's list
/// whole on screen, and a long question in more than one line.
TEST(Layout, NoticesListsAndQuestionsFitWhereTheyAreDrawn) {
    const BackendProgram backend;
    // Private tables keep playing hours, which developer mode lifts, so that the test runs at any hour.
    const QByteArray developer = R"({"developerMode": true})";
    DrivenApp asha(backend.apiUrl(), DrivenApp::Display::Offscreen, developer);
    DrivenApp bala(backend.apiUrl(), DrivenApp::Display::Offscreen, developer);
    ASSERT_EQ(signUp(asha, backend, "Asha", "9876543210"), "ok");
    ASSERT_EQ(signUp(bala, backend, "Bala", "9876543211"), "ok");
    const std::optional<QRectF> stage = asha.where("LobbyUI");
    ASSERT_TRUE(stage);

    // The highest fee is more than a newcomer has, so the sheet stays open under the notice that says so.
    ASSERT_EQ(asha.run({"tap Action_Private_Open", "tap Action_Pvt_Create_Open", "tap dropdownCreateAmount"}),
              "ok");
    const std::optional<QRectF> list = asha.where("dropdownCreateAmount:list");
    ASSERT_TRUE(list);
    EXPECT_TRUE(stage->contains(*list)) << "the list runs off the screen";
    const QStringList fees = entriesOf(asha, "dropdownCreateAmount");
    ASSERT_FALSE(fees.isEmpty());
    ASSERT_EQ(asha.run({"tap " + fees.last(), "tap Action_Create_Room", "see Not enough amount"}), "ok");
    const std::optional<QRectF> sheet = asha.where("sheetPanel");
    const std::optional<QRectF> notices = asha.where("notices");
    ASSERT_TRUE(sheet && notices);
    EXPECT_FALSE(notices->intersects(*sheet)) << "a notice covers the open sheet";

    // At a private table the notices of who joined and of the start stand while every seat is on screen.
    ASSERT_EQ(asha.run({"tap dropdownCreateAmount", "tap " + fees.first(), "tap Action_Create_Room"}), "ok");
    // The code is there once the server has answered, which a busy machine can take a while to show.
    ASSERT_TRUE(asha.shows("Action_Created_JoinRoom"));
    const QString code = asha.read("txtCreatedRoomCode");
    ASSERT_FALSE(code.isEmpty());
    ASSERT_EQ(asha.run({"tap Action_Created_JoinRoom", "sleep 1"}), "ok");
    ASSERT_EQ(bala.run({"tap Action_Private_Open", "tap Action_Pvt_Join_Open", "type inpjoinroom " + code,
                        "tap Action_Pvt_Join_Room"}),
              "ok");
    // Until the game starts, the waiting room shows the prize and a card for each seat under the notices.
    ASSERT_EQ(asha.run({"see Join the game"}), "ok");
    const std::optional<QRectF> waiting = asha.where("notices");
    ASSERT_TRUE(waiting);
    const std::optional<QRectF> prize = asha.where("prize");
    ASSERT_TRUE(prize) << "the game started before the waiting room could be seen";
    EXPECT_FALSE(waiting->intersects(*prize)) << "a notice covers the prize";
    EXPECT_EQ(seatsClearOf(asha, *waiting, "joinProfile"), 2);
    ASSERT_EQ(asha.run({"see Start the game"}), "ok");
    const std::optional<QRectF> joined = asha.where("notices");
    ASSERT_TRUE(joined);
    EXPECT_GE(seatsClearOf(asha, *joined, "seat"), 2);
    ASSERT_EQ(asha.run({"key back", "tap Action_Exit_Yes", "see Vs Computer"}), "ok");

    // The word that the referral list brings stands clear of the list, once the table's notices are gone.
    ASSERT_EQ(asha.run({"sleep 2.6", "tap Action_MyAccount_Open", "tap Action_Refral_Open",
                        "see Nobody has joined with your code yet."}),
              "ok");
    const std::optional<QRectF> told = asha.where("notices");
    const std::optional<QRectF> referrals = asha.where("ReferParent");
    ASSERT_TRUE(told && referrals);
    EXPECT_FALSE(told->intersects(*referrals)) << "a notice covers the referrals: " << told->y() << '+'
                                               << told->height() << " over " << referrals->y();
    ASSERT_EQ(asha.run({"tap Action_Refral_Close", "tap Action_MyAccount_Close"}), "ok");

    // Some question of the help is too long for one line, in either language, and wraps rather than being
    // cut.
    ASSERT_EQ(asha.run({"tap Action_MyAccount_Open", "tap FaqScreen.Show"}), "ok");
    for (int language = 0; language < 2; ++language) {
        int most = 0;
        for (const QString& question : asha.names().filter("OnQustionButtonClick:"))
            most = std::max(most, asha.ask("lines " + question).section(' ', 1).toInt());
        EXPECT_GE(most, 2) << "in language " << language;
        ASSERT_EQ(asha.ask("tap OnChangeLanguageButtonClick"), "ok");
    }
    EXPECT_THAT(asha.quit(), ::testing::IsEmpty());
    EXPECT_THAT(bala.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
