#include "Testing.h"
#include "backend/core/Ledger.h"
#include "engine/Files.h"
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

/// What the ledger holds for the player, read while the backend runs.
backend::Balance ledgerBalance(const BackendProgram& backend, backend::UserId user) {
    backend::Database database(backend.folder.filePath("marvolt.sqlite"));
    VirtualTimeline timeline;
    Clock clock(timeline);
    return backend::Ledger(database, clock).balanceOf(user);
}

TEST(Wallet, DepositsByEachWayACancelAndAWithdrawalAgreeWithTheLedger) {
    BackendProgram backend;
    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Xvfb, backend.appSettings());
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");
    const backend::UserId user = 1;

    ASSERT_EQ(deposit(app, "PayKun", "100", "Pay"), "ok");
    ASSERT_EQ(app.run({"sleep 2"}), "ok");
    EXPECT_EQ(app.read("txtTotalBalance"), "600");
    ASSERT_EQ(deposit(app, "UPI", "200", "Pay"), "ok");
    ASSERT_EQ(app.run({"sleep 2"}), "ok");
    EXPECT_EQ(app.read("txtTotalBalance"), "800");
    // A wallet payment leaves the entry open beneath it.
    ASSERT_EQ(deposit(app, "CashFree", "300", "Pay"), "ok");
    ASSERT_EQ(app.run({"sleep 2", "tap Close_AddMoney", "tap Action_AddWallete_Close"}), "ok");
    EXPECT_EQ(app.read("txtTotalBalance"), "1100");
    ASSERT_EQ(deposit(app, "PayKun", "50", "Cancel"), "ok");
    ASSERT_EQ(app.run({"see You cancelled the transaction.", "tap OnOkButtonClick"}), "ok");

    // The deposit page opens in its web view for the player's own session, and its toolbar closes it.
    ASSERT_EQ(app.run({"tap Action_AddWallete_Open", "tap Action_OpenPaytm"}), "ok");
    QString title;
    for (int wait = 0; wait < 40 && title != "Add money" && title != "Not signed in"; ++wait)
        title = app.ask("sleep 0.25") == "ok" ? app.read("pageTitle") : QString();
    EXPECT_EQ(title, "Add money") << "the refused page is titled otherwise";
    EXPECT_THAT(app.ask("where securePage").toStdString(), ::testing::StartsWith("error"))
        << "a padlock over a plain page";
    ASSERT_EQ(app.run({"tap closePage"}), "ok");

    // The amounts that the app writes look like the balance beside them, and the one in the field is marked.
    ASSERT_EQ(app.run({"tap Action_AddWallete_Open", "tap Show_AddMoney:PayKun", "tap amount:1000"}), "ok");
    EXPECT_EQ(app.read("amount:1000"), "₹ 1000");
    EXPECT_EQ(app.read("addAmount"), "1000");
    ASSERT_EQ(app.run({"tap Close_AddMoney", "tap Action_AddWallete_Close"}), "ok");
    EXPECT_EQ(ledgerBalance(backend, user), (backend::Balance{1100, 0}));

    // Winnings, as a won game would leave them. The ledger is nothing but its rows, so another connection may
    // add one.
    {
        backend::Database database(backend.folder.filePath("marvolt.sqlite"));
        VirtualTimeline timeline;
        Clock clock(timeline);
        backend::Ledger(database, clock).post({user, "G", "a won game", {.win = 120}});
    }

    ASSERT_EQ(
        app.run({"tap Action_MyAccount_Open", "tap Action_Open_Withdrwal", "tap Action_Open_UPI_With",
                 "type inpUpiid asha@bank", "type inpUpiamount 500", "tap Action_Withdrwal_UPI_Requrest",
                 "see You can withdraw at most ₹ 120", "type inpUpiamount 70",
                 "tap Action_Withdrwal_UPI_Requrest", "see Withdrawal request placed successfully.",
                 "sleep 2", "tap Action_Close_UPI_With", "tap Action_Close_Withdrwal"}),
        "ok");
    const backend::Balance ledger = ledgerBalance(backend, user);
    EXPECT_EQ(ledger, (backend::Balance{1100, 50}));
    EXPECT_EQ(app.read("txtMainBalance"), QString::number(ledger.main));
    EXPECT_EQ(app.read("txtWinBalance"), QString::number(ledger.win));
    EXPECT_EQ(app.read("txtTotalBalance"), QString::number(ledger.total()));

    // The histories tell the same story.
    EXPECT_EQ(
        app.run({"tap Action_MyTrans_Open", "see +₹ 500", "see +₹ 100", "see +₹ 200", "see +₹ 300",
                 "see +₹ 120", "see -₹ 70", "tap Action_MyTrans_Close", "tap Action_Withdrwal_Rec_Open",
                 "see ₹ 70", "see Pending", "tap Action_Withdrwal_Rec_Close", "tap Action_MyAccount_Close"}),
        "ok");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

/// Opens the deposit page and gives its title once it has loaded, then closes it.
QString depositPageTitle(DrivenApp& app) {
    if (app.run({"tap Action_AddWallete_Open", "tap Action_OpenPaytm"}) != "ok") return "not opened";
    QString title;
    for (int wait = 0; wait < 40 && title != "Add money" && title != "Not signed in"; ++wait)
        title = app.ask("sleep 0.25") == "ok" ? app.read("pageTitle") : QString();
    app.run({"tap closePage", "tap Action_AddWallete_Close"});
    return title;
}

TEST(Wallet, EachOpeningOfTheDepositPageShowsThePlayerWhoIsSignedInThen) {
    BackendProgram backend;
    DrivenApp app(backend.apiUrl(), DrivenApp::Display::Xvfb, backend.appSettings());
    ASSERT_EQ(signUp(app, backend, "Asha", "9876543210"), "ok");
    EXPECT_EQ(depositPageTitle(app), "Add money");
    ASSERT_EQ(app.run({"tap Action_Settings_Open", "tap Action_LogOut"}), "ok");
    ASSERT_EQ(signUp(app, backend, "Bina", "9876543211"), "ok");
    EXPECT_EQ(depositPageTitle(app), "Add money") << "the page was shown the first player's session";
    ASSERT_EQ(app.run({"tap Action_Settings_Open", "tap Action_LogOut"}), "ok");
    ASSERT_EQ(logIn(app, backend, "9876543210"), "ok");
    EXPECT_EQ(depositPageTitle(app), "Add money");
    EXPECT_THAT(app.quit(), ::testing::IsEmpty());
}

} // namespace
} // namespace marvolt::testing
