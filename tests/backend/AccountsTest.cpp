#include "Testing.h"
#include "support/World.h"

#include <sqlite3.h>

#include <atomic>

namespace marvolt::backend {
namespace {

TEST(Accounts, ANewAccountDrawsItsReferralCodeAgainWhenAnotherHasIt) {
    testing::World world;
    QStringList draws{"C0DE0001", "C0DE0001", "C0DE0001", "C0DE0002"};
    world.core().accounts.drawReferralCode = [&] { return draws.takeFirst(); };
    const Account asha = world.addPlayer("Asha").account;
    const Account bala = world.addPlayer("Bala").account;
    EXPECT_EQ(asha.referralCode, "C0DE0001");
    EXPECT_EQ(bala.referralCode, "C0DE0002");
    EXPECT_EQ(world.core().accounts.byReferralCode("c0de0002")->id, bala.id);
    EXPECT_TRUE(draws.isEmpty());
}

/// Counts the steps of SQLite's machine on every connection opened while it lives, a hundred at a time, which
/// tells a search through an index from a scan of the whole table.
class StepCounter {
public:
    StepCounter() {
        counted = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&attach));
    }
    ~StepCounter() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&attach)); }
    StepCounter(const StepCounter&) = delete;

    static inline std::atomic<qint64> counted = 0;

private:
    static int attach(sqlite3* connection, const char**, const sqlite3_api_routines*) {
        sqlite3_progress_handler(connection, 100, [](void*) { return ++counted, 0; }, nullptr);
        return SQLITE_OK;
    }
};

/// The steps that the lookups of a sign-in take, when `count` accounts are there besides the one looked for.
qint64 stepsOfSignInLookups(int count) {
    const StepCounter counter;
    testing::World world;
    Database& database = world.core().database;
    database.transaction([&] {
        for (int n = 0; n < count; ++n) {
            const QString number = QString::number(n).rightJustified(7, '0');
            const qint64 id =
                database.insert("INSERT INTO users (record_id, referral_code, support_token, mobile, "
                                "facebook_id, referred_by, "
                                "mobile_verified, created_at) VALUES (?, ?, '', ?, ?, ?, 1, 0)",
                                {"r" + number, "C" + number, "8" + number + "00", "fb" + number, n % 7 + 1});
            database.run(
                "INSERT INTO sessions (token_digest, user_id, verified, created_at) VALUES (?, ?, 1, 0)",
                {"d" + number, id});
        }
    });
    Accounts& accounts = world.core().accounts;
    const testing::World::Player asha = world.addPlayer("Asha");
    const qint64 before = StepCounter::counted;
    EXPECT_EQ(accounts.byMobile(asha.account.mobile)->id, asha.account.id);
    EXPECT_FALSE(accounts.byMobile("7000000000"));
    EXPECT_FALSE(accounts.byFacebookId("fb-nobody"));
    EXPECT_EQ(accounts.byReferralCode(asha.account.referralCode)->id, asha.account.id);
    EXPECT_EQ(accounts.playerOf(asha.token)->id, asha.account.id);
    EXPECT_FALSE(accounts.sessionOf("a token that nobody has"));
    EXPECT_TRUE(accounts.referralsOf(asha.account.id).empty());
    return StepCounter::counted - before;
}

TEST(Accounts, TheLookupsOfASignInCostTheSameHoweverManyAccountsThereAre) {
    const qint64 few = stepsOfSignInLookups(100);
    const qint64 many = stepsOfSignInLookups(5000);
    // A scan of every account would take some fifty times as long.
    EXPECT_LT(many, 2 * few + 20) << few << " hundreds of steps at 100 accounts, " << many << " at 5,000";
}

} // namespace
} // namespace marvolt::backend
