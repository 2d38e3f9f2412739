/*
 * Hands requests straight to the backend and checks its replies, the ledger's balances and the
 * stored states of deposits and withdrawals. The fixture gives its tests a world with one player,
 * whose token goes into each form sent through post. Gateway notices carry no token but a
 * signature over their values, and the deposit page takes the player's id and token as Basic
 * credentials. A player starts with 500 in the main wallet, the figure from which the expected
 * balances are worked out.
 */
#include "Testing.h"
#include "support/World.h"
#include "wire/GatewaySignature.h"

namespace marvolt::backend {
namespace {

struct WalletCalls : ::testing::Test {
    // The form is taken by value, so the token is added to a copy and a caller can send the same
    // form twice, as the withdrawal test does.
    Json post(const QString& path, Form form) {
        form.add("token", player.token);
        return world.post(path, form);
    }
    /// The gateway's notice, signed with the given key.
    int notify(const QString& path, Form notice, const QStringList& signedValues, const char* signatureField,
               const QString& key = testing::World::gatewayKey) {
        notice.add(signatureField, gatewaySignature(key, signedValues));
        return world.backend()
            .answer(HttpRequest::post(QUrl(QString(testing::World::baseUrl) + "api/" + path), notice))
            .status;
    }
    // Signs the values in the order txnid, amount, status, mihpayid. The signature always fits the
    // values sent, so a wrong amount gets past it and meets the amount check (409), while another
    // key fails at the signature (403).
    int notifyCard(const QString& txnid, const QString& amount, const QString& status,
                   const QString& key = testing::World::gatewayKey) {
        return notify("payu-notify",
                      {{"txnid", txnid}, {"amount", amount}, {"status", status}, {"mihpayid", "9"}},
                      {txnid, amount, status, "9"}, "hash", key);
    }
    Balance balance() { return world.core().ledger.balanceOf(player.account.id); }

    // Must stay above player, whose initializer uses it, because members are initialized in the
    // order of their declaration.
    testing::World world;
    testing::World::Player player = world.addPlayer("Asha");
};

TEST_F(WalletCalls, DepositAmountsAreWholeRupeesWithinTheLimit) {
    // The long rows of nines do not fit a 64-bit integer, yet they must be answered by their sign
    // and size like 0 and 10001, not as text that is no number.
    for (const auto& [amount, message] : std::vector<std::pair<QString, QString>>{
             {"", "Please enter an amount."},
             {"abc", "Please enter the amount as a whole number of rupees."},
             {"1.5", "Please enter the amount as a whole number of rupees."},
             {"0", "The amount must be more than ₹ 0."},
             {"-20", "The amount must be more than ₹ 0."},
             {"-99999999999999999999999", "The amount must be more than ₹ 0."},
             {"10001", "The amount can be at most ₹ 10000."},
             {"99999999999999999999999", "The amount can be at most ₹ 10000."}}) {
        EXPECT_EQ(post("payu-init", {{"amount", amount}})["message"].string(), message)
            << amount.toStdString();
        EXPECT_EQ(post("cforder", {{"orderAmount", amount}})["message"].string(), message);
    }
    // The limit itself is allowed, and the spaces around the amount are dropped before it is sent
    // back.
    EXPECT_EQ(post("payu-init", {{"amount", " 10000 "}})["data"]["amount"].string(), "10000");
}

TEST_F(WalletCalls, ACardPaymentIsCreditedOnceAndOnlyOnTheGatewaysSignedWord) {
    const QString txnid = post("payu-init", {{"amount", "100"}})["data"]["txnid"].string();
    EXPECT_EQ(notifyCard(txnid, "100", "success", "somebody else's key"), 403);
    // Properly signed, but for 1000 where the deposit was opened for 100. The refusal must leave
    // the deposit open, since the right notice is accepted below.
    EXPECT_EQ(notifyCard(txnid, "1000", "success"), 409);
    // The app's own word cannot make a payment paid.
    post("payu-response", {{"txnid", txnid}, {"status", "S"}});
    EXPECT_EQ(balance().main, 500);

    EXPECT_EQ(notifyCard(txnid, "100", "success"), 200);
    // A repeated notice is answered with 200 like the first but credits nothing, so 500 + 100
    // stays 600. The app's cancel after it does not undo the payment either.
    EXPECT_EQ(notifyCard(txnid, "100", "success"), 200);
    post("payu-response", {{"txnid", txnid}, {"status", "C"}});
    EXPECT_EQ(balance().main, 600);
    const auto deposits = world.backend().gateway.depositsOf(player.account.id);
    ASSERT_EQ(deposits.size(), 1U);
    EXPECT_EQ(deposits.front().stateCode(), "S");
}

TEST_F(WalletCalls, TheAppsReportOfACancelYieldsToTheGatewaysWord) {
    const QString txnid = post("payu-init", {{"amount", "100"}})["data"]["txnid"].string();
    post("payu-response", {{"txnid", txnid}, {"status", "C"}, {"remark", "Usercancelled from app side"}});
    EXPECT_EQ(world.backend().gateway.find(txnid)->stateCode(), "C");
    // A failure leaves the app's C as it is, while the success after it turns C into S and credits
    // the 100.
    notifyCard(txnid, "100", "failure");
    EXPECT_EQ(world.backend().gateway.find(txnid)->stateCode(), "C");
    notifyCard(txnid, "100", "success");
    EXPECT_EQ(balance().main, 600);
    EXPECT_EQ(world.backend().gateway.find(txnid)->stateCode(), "S");
}

TEST(UnpaidDeposits, FailAfterTheirLifetimeThroughARestartYetALatePaymentCounts) {
    // This test needs a world on disk, so that the deposits outlive the restart, and therefore
    // does without the fixture and its helpers.
    testing::World world(1, testing::World::Storage::Disk);
    const testing::World::Player player = world.addPlayer("Asha");
    const Seconds lifetime = world.core().settings.unpaidDepositLifetime;
    const auto post = [&](const QString& path, Form form) {
        form.add("token", player.token);
        return world.post(path, form)["data"];
    };
    const auto state = [&](const QString& id) { return world.backend().gateway.find(id)->stateCode(); };
    const auto balance = [&] { return world.core().ledger.balanceOf(player.account.id).main; };
    const QString card = post("payu-init", {{"amount", "100"}})["txnid"].string();
    world.advance(lifetime / 2);
    const QString order =
        post("cforder", {{"orderAmount", "200"}, {"paymentMode", "all"}})["mOrderId"].string();
    // With a lifetime L, the card deposit opens at 0 and the order at L/2. At L - 1 the card is
    // still P; at L + 1 it is F, while the order is L/2 + 1 old and still P. The half lifetime
    // after the restart makes the order L + 1 old, so it fails too.
    world.advance(lifetime / 2 - 1);
    EXPECT_EQ(state(card), "P");
    world.advance(2);
    EXPECT_EQ(state(card), "F");
    EXPECT_EQ(state(order), "P");
    // The order's lifetime runs on across a restart.
    world.restartBackend();
    world.advance(lifetime / 2);
    EXPECT_EQ(state(order), "F");
    EXPECT_EQ(balance(), 500);
    // Expiry writes nothing to the ledger: the single entry was there before either deposit
    // failed.
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).size(), 1U);

    // The gateway's word that one was paid after all outweighs the server's guess.
    Form notice{{"txnid", card}, {"amount", "100"}, {"status", "success"}, {"mihpayid", "9"}};
    // The values must be signed in the same order as in notifyCard.
    notice.add("hash", gatewaySignature(testing::World::gatewayKey, {card, "100", "success", "9"}));
    world.backend().answer(
        HttpRequest::post(QUrl(QString(testing::World::baseUrl) + "api/payu-notify"), notice));
    EXPECT_EQ(state(card), "S");
    EXPECT_EQ(balance(), 600);
}

TEST_F(WalletCalls, AnOrderIsConfirmedBySignedResultOrNoticeWhicheverComesFirst) {
    const Json order = post("cforder", {{"orderAmount", "200"}, {"paymentMode", "upi"}})["data"];
    EXPECT_EQ(order.members()[6].first, "cftoken");
    const Form result{{"orderId", order["mOrderId"].string()},
                      {"orderAmount", "200"},
                      {"referenceId", "7"},
                      {"txStatus", "SUCCESS"},
                      {"paymentMode", "UPI"},
                      {"txMsg", "ok"},
                      {"txTime", "now"}};
    // The signature depends on the order of the values, so they are taken from the form's fields
    // as they stand. The notice and the app's report then share one list of values, and the
    // signature field itself is not part of it.
    QStringList values;
    for (const Form::Field& field : result.fields()) values.append(QString::fromUtf8(field.content));

    Form forged = result;
    forged.add("signature", "forged");
    EXPECT_EQ(post("cfstatus", forged)["status"].integer(), 0);
    // This succeeds after the forged report, so a bad signature must not close the order.
    EXPECT_EQ(notify("cf-notify", result, values, "signature"), 200);
    Form confirmed = result;
    confirmed.add("signature", gatewaySignature(testing::World::gatewayKey, values));
    // The notice has credited the 200 already, yet the app's first signed report still gets the
    // success message. Just the repeat is told that the payment was added before, and the balance
    // stays at 500 + 200 = 700.
    EXPECT_EQ(post("cfstatus", confirmed)["message"].string(), "₹ 200 has been added to your wallet.");
    // The same result sent again adds nothing, and says so.
    const Json again = post("cfstatus", confirmed);
    EXPECT_EQ(again["status"].integer(), 0);
    EXPECT_EQ(again["message"].string(), "This payment has been added to your wallet already.");
    EXPECT_EQ(balance().main, 700);
}

TEST_F(WalletCalls, TheDepositPageTakesOnePaymentPerOpeningByThePlayersOwnSession) {
    const testing::World::Player other = world.addPlayer("Bina");
    const QUrl page(QString(testing::World::baseUrl) + "api/testtxn/" + QString::number(player.account.id));
    const auto as = [](const testing::World::Player& who, HttpRequest request) {
        const QByteArray credentials = QString("%1:%2").arg(who.account.id).arg(who.token).toUtf8();
        request.headers["authorization"] = "Basic " + credentials.toBase64();
        return request;
    };
    const HttpRequest open = HttpRequest::get(page);
    const HttpResponse anonymous = world.backend().answer(open);
    EXPECT_EQ(anonymous.status, 401);
    EXPECT_TRUE(anonymous.headers.value("www-authenticate").startsWith("Basic realm="));
    // Missing credentials get 401, while valid ones of another player get 403, as the page's
    // address names the player it belongs to.
    EXPECT_EQ(world.backend().answer(as(other, open)).status, 403);

    const HttpResponse shown = world.backend().answer(as(player, open));
    ASSERT_EQ(shown.status, 200);
    // The first section keeps what follows the opening of the ticket's value, the second cuts it
    // at the closing quote. If the page wrote the field's attributes in another order, the ticket
    // would come out empty.
    const QString ticket =
        QString::fromUtf8(shown.body).section("name=\"ticket\" value=\"", 1).section('"', 0, 0);
    const HttpRequest pay =
        HttpRequest::post(page, {{"ticket", ticket}, {"amount", "150"}, {"result", "pay"}});
    // Nobody else can use the page that the player opened. The page's script reads the answer to its post as
    // JSON, a refusal too.
    for (const auto& [request, status] : {std::pair(pay, 401), std::pair(as(other, pay), 403)}) {
        const HttpResponse refused = world.backend().answer(request);
        EXPECT_EQ(refused.status, status);
        EXPECT_EQ(refused.contentType, "application/json");
        EXPECT_EQ(Json::parse(refused.body)["status"].integer(), 0);
    }
    EXPECT_EQ(balance().main, 500);

    // The two refusals above must not use up the ticket, or this payment would fail. The same
    // request sent again is refused because its ticket is spent, so 150 is added once.
    EXPECT_EQ(Json::parse(world.backend().answer(as(player, pay)).body)["status"].integer(), 1);
    EXPECT_EQ(Json::parse(world.backend().answer(as(player, pay)).body)["status"].integer(), 0);
    EXPECT_EQ(balance().main, 650);
    EXPECT_EQ(world.core().ledger.balanceOf(other.account.id).main, 500);
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).front().type, "P");
}

TEST_F(WalletCalls, APlayerWhoOpensPagesWithoutEndVoidsOnlyHisOwnOldest) {
    const auto as = [](const testing::World::Player& who, HttpRequest request) {
        const QByteArray credentials = QString("%1:%2").arg(who.account.id).arg(who.token).toUtf8();
        request.headers["authorization"] = "Basic " + credentials.toBase64();
        return request;
    };
    const auto page = [](const testing::World::Player& who) {
        return QUrl(QString(testing::World::baseUrl) + "api/testtxn/" + QString::number(who.account.id));
    };
    const auto open = [&](const testing::World::Player& who) {
        const HttpResponse shown = world.backend().answer(as(who, HttpRequest::get(page(who))));
        return QString::fromUtf8(shown.body).section("name=\"ticket\" value=\"", 1).section('"', 0, 0);
    };
    // Serves as a probe for a ticket: the status is 1 if the backend still holds it and 0 if it
    // does not.
    const auto cancel = [&](const testing::World::Player& who, const QString& ticket) {
        const HttpRequest post = HttpRequest::post(page(who), {{"ticket", ticket}, {"result", "cancel"}});
        return Json::parse(world.backend().answer(as(who, post)).body)["status"].integer();
    };
    std::vector<std::pair<testing::World::Player, QString>> others;
    // The others open their pages before the player does, so their tickets are older than all of
    // his. If one limit were shared by all players and dropped the oldest, his 3001 openings would
    // push theirs out first.
    for (int other = 0; other < 20; ++other) {
        const testing::World::Player who = world.addPlayer(QString("Other%1").arg(other));
        others.emplace_back(who, open(who));
    }
    const QString first = open(player);
    QString last;
    for (int opened = 0; opened < 3000; ++opened) last = open(player);
    for (const auto& [who, ticket] : others)
        EXPECT_EQ(cancel(who, ticket), 1) << who.account.name.toStdString();
    // The exact limit is left open; it just has to void his first ticket by the time 3000 more are
    // opened.
    EXPECT_EQ(cancel(player, first), 0);
    EXPECT_EQ(cancel(player, last), 1);
}

TEST_F(WalletCalls, EachAddressAnswersOnlyTheMethodsThatItTakes) {
    const QString base = testing::World::baseUrl;
    const QString deposits = "api/testtxn/" + QString::number(player.account.id);
    for (const auto& [method, path, status] :
         std::vector<std::tuple<QByteArray, QString, int>>{{"GET", "api/login", 405},
                                                           {"PUT", "api/login", 405},
                                                           {"POST", "api/app_version", 405},
                                                           {"GET", "api/app_version", 200},
                                                           {"GET", "api/payu-notify", 405},
                                                           {"DELETE", deposits, 405},
                                                           {"GET", deposits, 401},
                                                           {"POST", "videos/tutorial.mp4", 405},
                                                           {"HEAD", "avatars/avatar-1.png", 405},
                                                           {"GET", "api/nothing", 404}}) {
        // The requests carry no credentials. GET on the deposit page therefore gets 401, but
        // DELETE gets 405, which shows that the method is checked before the session.
        const HttpResponse response = world.backend().answer({method, QUrl(base + path)});
        EXPECT_EQ(response.status, status) << method.toStdString() << ' ' << path.toStdString();
        // HTTP requires a 405 to name the methods that the address does take.
        if (status == 405) EXPECT_FALSE(response.headers.value("allow").isEmpty());
    }
}

TEST_F(WalletCalls, AWithdrawalIsBoundByTheWinWalletAndRemembersWhereItWent) {
    world.core().ledger.post({player.account.id, "G", "won", {.win = 300}});
    const Form payout{{"payout_type", "IMPS"}, {"account_no", "123456789012"}, {"ifsc_code", "sbin0001234"}};
    // One rupee more than the win wallet holds. The 500 in the main wallet would cover it, but
    // does not count. The refused request must not be remembered as the last payout either.
    Form tooMuch = payout;
    tooMuch.add("amount", "301");
    EXPECT_EQ(post("payout_request", tooMuch)["message"].string(),
              "You can withdraw at most ₹ 300, the money that you have won.");
    EXPECT_EQ(post("last-payout-details", {{"payout_type", "IMPS"}})["status"].integer(), 0);

    Form fine = payout;
    fine.add("amount", "300");
    EXPECT_EQ(post("payout_request", fine)["status"].integer(), 1);
    // The first request took the 300 from the win wallet at once, although the withdrawal is still
    // in state P, so the same request finds nothing left to draw on.
    EXPECT_EQ(post("payout_request", fine)["status"].integer(), 0);
    EXPECT_EQ(balance(), (Balance{500, 0}));
    // The bank code was sent in small letters and comes back in capitals.
    EXPECT_EQ(post("last-payout-details", {{"payout_type", "IMPS"}})["data"].compact(),
              R"({"bankAccount":"123456789012","ifsc":"SBIN0001234"})");
    const auto withdrawals = world.backend().withdrawals.withdrawalsOf(player.account.id);
    ASSERT_EQ(withdrawals.size(), 1U);
    EXPECT_EQ(withdrawals.front().state, "P");
    // The G entry was posted earlier, so finding O at the front relies on the ledger listing its
    // newest entry first.
    EXPECT_EQ(world.core().ledger.entriesOf(player.account.id).front().type, "O");
}

TEST_F(WalletCalls, WithdrawalsNeedSomewhereToGo) {
    // With 300 won, the amount of 10 is covered, so the refusals below can only come from the
    // missing or malformed destination.
    world.core().ledger.post({player.account.id, "G", "won", {.win = 300}});
    EXPECT_EQ(post("withdrawal_request", {{"amount", "10"}, {"payment_type", "phonepe"}})["message"].string(),
              "Either Mobile No or UPI ID Required");
    // The number has ten characters but not ten digits, so checking its length alone would let it
    // through.
    EXPECT_EQ(post("withdrawal_request",
                   {{"amount", "10"}, {"payment_type", "paytm"}, {"mobile_no", "12ab567890"}})["status"]
                  .integer(),
              0);
    EXPECT_EQ(post("payout_request", {{"payout_type", "UPI"}, {"vpa", "nobody"}, {"amount", "10"}})["status"]
                  .integer(),
              0);
    EXPECT_EQ(balance().win, 300);
}

} // namespace
} // namespace marvolt::backend
