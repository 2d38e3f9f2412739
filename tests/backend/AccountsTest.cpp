#include "Testing.h"
#include "support/World.h"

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

} // namespace
} // namespace marvolt::backend
