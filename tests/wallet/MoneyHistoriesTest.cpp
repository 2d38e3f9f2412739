/*
 * Checks the lists of transactions, withdrawals and referrals, and the detail panel of a
 * transaction. Entries come either from the backend's own ledger or from scripted JSON, which
 * allows codes and failures the backend would not send by itself. Each test opens a list, settles,
 * and compares the rows; the detail panel is then opened by row index, so it depends on a list
 * loaded before it.
 */
#include "wallet/HistoryFixture.h"

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;
using MoneyHistory = HistoryFixture;

// Wraps ready-made JSON objects in a successful reply. Without entries the join gives nothing and
// the data is an empty array, which is still a valid reply.
QString transactionsOf(std::initializer_list<const char*> entries) {
    QStringList items;
    for (const char* entry : entries) items.append(entry);
    return R"({"status": 1, "message": "", "data": [)" + items.join(',') + "]}";
}

// The amount goes in without quotes, so it arrives as a JSON number and has to be written as one.
// It fills both the total and the main amount, as "%2" stands twice, while the win amount stays 0.
QString entry(const char* status, const char* amount, const char* type = "G") {
    return QString(R"({"status": "%1", "txn_amount": %2, "txn_main_amount": %2, "txn_win_amount": 0,
                       "txn_type": "%3", "created_at": 0})")
        .arg(status, amount, type);
}

// Joins number, status, status tone, amount and amount tone, so one string shows both the text and
// the colouring of a row, for example "2 Canceled loss -3 loss".
std::vector<QString> shown(const std::vector<TRecords>& rows) {
    std::vector<QString> lines;
    lines.reserve(rows.size());
    for (const TRecords& row : rows)
        lines.push_back(
            QString("%1 %2 %3 %4 %5")
                .arg(row.txtNo, row.txtStatus, row.statusTone, row.txtCreditDebit, row.creditDebitTone));
    return lines;
}

TEST_F(MoneyHistory, ListsTheLedgerNewestFirstWithTheDetailOfEachRow) {
    openSignedIn();
    // Signing in has already left a bonus of 500 in the ledger. This gift is posted later and must
    // therefore come first in the list.
    world.core().ledger.post({player.account.id, "A", "gift", {.main = 0, .win = 40}});
    MoneyHistories& histories = wallet().histories;
    histories.Action_MyTrans_Open();
    settle();

    ASSERT_TRUE(histories.MyTransactionUI.visible());
    EXPECT_THAT(shown(rowsOf<TRecords>(histories.TransParent)),
                ElementsAre("1 Success gain +40 gain", "2 Success gain +500 gain"));
    // The index counts from 0 while the row numbers count from 1, so this opens row 2, the bonus.
    histories.Action_TransDetail_Open(1);
    EXPECT_TRUE(histories.TransDetailUI.visible());
    EXPECT_EQ(histories.txttransType.text() + ' ' + histories.txttrnasamount.text() + ' ' +
                  histories.txttransmainamount.text() + ' ' + histories.txttranswinamount.text(),
              "BONUS +500 +500 0");
    // The bonus went wholly to the main wallet. The win part is 0 and so has neither a sign nor a
    // gain or loss tone.
    EXPECT_EQ(histories.txttranswinamount.tone(), tone::plain);
}

TEST_F(MoneyHistory, ShowsUnknownCodesAsSentAndNeverAnEarlierEntrysState) {
    openSignedIn();
    MoneyHistories& histories = wallet().histories;
    // Sent in the order X, C, P. The list turns the reply around, so P becomes row 1 and X row 3.
    answer("transactions_history",
           transactionsOf({entry("X", "7", "ZZ").toUtf8(), entry("C", "-3", "PU").toUtf8(),
                           entry("P", "0", "CF").toUtf8()})
               .toUtf8());
    histories.Action_MyTrans_Open();
    settle();
    // The unknown status X is shown as it came, in the plain tone. A zero amount counts as a gain
    // in the list and reads "+0", unlike in the detail panel, where it is a plain "0".
    EXPECT_THAT(shown(rowsOf<TRecords>(histories.TransParent)),
                ElementsAre("1 Pending pending +0 gain", "2 Canceled loss -3 loss", "3 X plain +7 gain"));

    histories.Action_TransDetail_Open(0);
    EXPECT_EQ(histories.txttransType.text() + ' ' + histories.txttrnasamount.text(), "DEPOSIT 0");
    EXPECT_EQ(histories.txttrnasamount.tone(), tone::plain);
    // Opened right after the deposit, so any text or tone left from that entry would show here.
    // The unknown type "ZZ" must also appear unchanged.
    histories.Action_TransDetail_Open(2);
    EXPECT_EQ(histories.txttransType.text() + ' ' + histories.txttransStatus.text(), "ZZ X");
    EXPECT_EQ(histories.txttransStatus.tone(), tone::plain);
}

TEST_F(MoneyHistory, AShorterListShowsOnlyItsOwnEntriesAndAnEmptyOneStillOpens) {
    openSignedIn();
    MoneyHistories& histories = wallet().histories;
    // The lengths go 3, 1, 0, 2, so the list has to shrink, become empty and grow again. Rows or
    // records kept from an earlier reply would make a count too high.
    for (const auto& [body, rows] : std::vector<std::pair<QString, int>>{
             {transactionsOf({entry("S", "1").toUtf8(), entry("S", "2").toUtf8(), entry("S", "3").toUtf8()}),
              3},
             {transactionsOf({entry("S", "9").toUtf8()}), 1},
             {transactionsOf({}), 0},
             {transactionsOf({entry("F", "4").toUtf8(), entry("S", "5").toUtf8()}), 2}}) {
        // Hidden first, so that being visible afterwards proves that this reply opened the panel.
        histories.MyTransactionUI.hide();
        answer("transactions_history", body.toUtf8());
        histories.Action_MyTrans_Open();
        settle();
        EXPECT_TRUE(histories.MyTransactionUI.visible());
        EXPECT_EQ(histories.TransParent.count(), rows);
        // The records are counted along with the rows because both must be replaced together. The
        // signed size allows a comparison with an int.
        EXPECT_EQ(std::ssize(histories.TransactionRecord), rows);
    }
    // The last reply holds 4 and then 5, and the turned order puts the 5 on top.
    EXPECT_EQ(histories.TransParent.at<TRecords>(0).txtCreditDebit, "+5");
}

TEST_F(MoneyHistory, FailuresLeaveThePanelsClosedAndSayWhatEachListSays) {
    openSignedIn();
    MoneyHistories& histories = wallet().histories;
    // One failing reply: the path it answers, the call that asks for it, the panel that must stay
    // closed and the notice expected. The panel is held by reference, so its state is read after
    // the call and not when the table is built.
    struct Case {
        const char* path;
        const char* body;
        std::function<void()> open;
        const Panel& panel;
        QString notice;
    };
    // The lists differ in what they say. Transactions and referrals pass on the server's message
    // or give the general notice, while withdrawals fail silently, for which the notice is empty.
    // The second case claims success, but its entry has only a status and no amounts.
    const std::vector<Case> cases = {
        {"transactions_history", R"({"status": 0, "message": "Try later"})",
         [&] { histories.Action_MyTrans_Open(); }, histories.MyTransactionUI, "Try later"},
        {"transactions_history", R"({"status": "1", "data": [{"status": "S"}]})",
         [&] { histories.Action_MyTrans_Open(); }, histories.MyTransactionUI, Constant::somethingWentWrong},
        {"withdrawl_history", R"({"status": 0, "message": "Try later"})",
         [&] { histories.Action_Withdrwal_Rec_Open(); }, histories.MyWithdrwalUI, ""},
        {"withdrawl_history", "", [&] { histories.Action_Withdrwal_Rec_Open(); }, histories.MyWithdrwalUI,
         ""},
        {"referral_records", R"({"status": 0, "message": "Not now"})",
         [&] { histories.Action_Refral_Open(); }, histories.MyRefralUI, "Not now"},
        {"referral_records", "{", [&] { histories.Action_Refral_Open(); }, histories.MyRefralUI,
         Constant::somethingWentWrong},
    };
    for (const Case& failure : cases) {
        // Cleared for each case, so value(0) is the first notice of this failure. With no notice
        // at all it returns an empty string, which matches the silent cases.
        phone.toasts.clear();
        answer(failure.path, failure.body);
        failure.open();
        settle();
        EXPECT_FALSE(failure.panel.visible() || overlayIsUp()) << failure.body;
        EXPECT_EQ(phone.toasts.value(0), failure.notice) << failure.body;
    }

    answer("game_history", "");
    histories.start(histories.LoadGameRecords());
    settle();
    EXPECT_TRUE(histories.RecordUI.visible()) << "the older list opens whatever came";
}

TEST_F(MoneyHistory, WithdrawalsAndReferralsComeFromWhatHappened) {
    openSignedIn();
    backend::Core& core = world.core();
    // The winnings of 300 cover both payouts below, 120 and 80, which are posted straight to the
    // backend without using the forms.
    core.ledger.post({player.account.id, "G", "won", {.win = 300}});
    world.post("payout_request",
               {{"token", player.token}, {"payout_type", "UPI"}, {"vpa", "asha@bank"}, {"amount", "120"}});
    world.post("payout_request", {{"token", player.token},
                                  {"payout_type", "IMPS"},
                                  {"account_no", "123456789"},
                                  {"ifsc_code", "SBIN0001234"},
                                  {"amount", "80"}});
    for (const char* name : {"Meera", "Tara"}) {
        backend::Account friendAccount = world.addPlayer(name).account;
        // The account is a copy, so the referrer reaches the backend only through the save that
        // follows.
        friendAccount.referredBy = player.account.id;
        core.accounts.save(friendAccount);
        core.ledger.post(
            {player.account.id, "REF", "referral:" + QString::number(friendAccount.id), {.main = 1}});
    }

    MoneyHistories& histories = wallet().histories;
    // Both lists are asked for before the world settles, so their requests overlap and each reply
    // must find its own panel.
    histories.Action_Withdrwal_Rec_Open();
    histories.Action_Refral_Open();
    settle();
    ASSERT_TRUE(histories.MyWithdrwalUI.visible() && histories.MyRefralUI.visible());
    const auto withdrawals = rowsOf<WRecords>(histories.WithdrwalParent);
    ASSERT_EQ(withdrawals.size(), 2U);
    // Withdrawals are listed newest first: the IMPS payout was requested second and is row 1.
    // Referrals below keep the order in which the friends joined, with Meera before Tara.
    EXPECT_EQ(withdrawals[0].txtno + ' ' + withdrawals[0].txtmode + ' ' + withdrawals[0].txtamount + ' ' +
                  withdrawals[0].txtstatus,
              "1 IMPS 80 Pending");
    const auto referrals = rowsOf<RRecords>(histories.ReferParent);
    ASSERT_EQ(referrals.size(), 2U);
    EXPECT_EQ(referrals[0].txtno + ' ' + referrals[0].txtplayernameid + ' ' + referrals[0].txtamount,
              "1 Meera 1");
    EXPECT_EQ(referrals[1].txtplayernameid, "Tara");
    EXPECT_TRUE(noticed("Your referrals")) << "the referral list always passes on the message";
}

} // namespace
} // namespace marvolt::testing
