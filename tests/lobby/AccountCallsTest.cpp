#include "Testing.h"
#include "backend/core/Secrets.h"
#include "support/World.h"

namespace marvolt::testing {
namespace {

struct AccountCalls : ::testing::Test {
    QString login(const QString& mobile) {
        return world.post("login", {{"mobile_no", mobile}})["data"]["token"].textOr();
    }

    bool verifies(const QString& token, const QString& code) {
        return world.post("otp_verify", {{"token", token}, {"otp", code}})["status"] == 1;
    }

    QString code() { return world.outbox.constLast().section(' ', -1); }

    World world{1, World::Storage::Disk};
    const backend::Account asha = world.addPlayer("Asha").account;
};

TEST_F(AccountCalls, ACodeWorksOnceForOneSessionAShortWhileAndFewTries) {
    QString token = login(asha.mobile);
    world.advance(backend::OneTimeCodes::lifetime + 1);
    EXPECT_FALSE(verifies(token, code()));

    token = login(asha.mobile);
    for (int guess = 0; guess < backend::OneTimeCodes::tries; ++guess) EXPECT_FALSE(verifies(token, ""));
    EXPECT_FALSE(verifies(token, code()));

    const QString own = login(asha.mobile);
    EXPECT_FALSE(verifies(token, code()));
    EXPECT_TRUE(verifies(own, code()));
    EXPECT_FALSE(verifies(own, code()));

    world.restartBackend();
    EXPECT_EQ(world.post("auto_login", {{"token", own}})["data"]["name"], "Asha");
}

TEST_F(AccountCalls, AnUnverifiedTokenLearnsNothingAndChangesNothing) {
    const QString token = login(asha.mobile);
    const Json record = world.post("auto_login", {{"token", token}})["data"];
    EXPECT_EQ(record["otp_verified"], false);
    for (const char* key : {"name", "email", "_id", "web_token"}) EXPECT_EQ(record[key], "") << key;
    for (const char* path :
         {"profile_update", "avatar", "password_update", "resend_verify_email", "email-verification"})
        EXPECT_EQ(world.post(path, {{"token", token}})["status"], 3) << path;
}

TEST_F(AccountCalls, RefusesABadSignUp) {
    const std::vector<std::pair<QString, QString>> faults{
        {"mobile_no", asha.mobile}, {"mobile_no", "12a"},      {"name", " "},
        {"email", "nobody"},        {"referral_code", "NONE"}, {"facebook_id", "1"}};
    for (const auto& fault : faults) {
        const Form form{fault, {"name", "Bina"}, {"mobile_no", "9876543210"}};
        EXPECT_EQ(world.post("signup", form)["status"], 0) << fault.first.toStdString();
    }
    EXPECT_TRUE(world.outbox.isEmpty());
}

TEST_F(AccountCalls, AStrangersUnfinishedSignUpLeavesNoWayIntoTheAccount) {
    Form stranger{{"facebook_id", backend::digestOf("secret").left(24)}, {"access_token", "secret"}};
    ASSERT_EQ(world.post("signup", stranger.add("name", "Eve").add("mobile_no", "9876543210"))["status"], 1);
    const QString owner = login("9876543210");
    ASSERT_TRUE(verifies(owner, code()));
    EXPECT_EQ(world.post("fb_login", stranger)["status"], 2);
}

} // namespace
} // namespace marvolt::testing
