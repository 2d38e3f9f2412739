#include "Testing.h"
#include "ludo_online/OnlineTable.h"
#include "support/Phone.h"

namespace marvolt::testing {
namespace {

/// A player at a public table for two, on a line with a steady lag.
struct Guest {
    Guest(World& world, const QString& name) : player(world.addPlayer(name)), phone(world, 0.2) {
        phone.network.latency = [] { return 0.4; };
        phone.signIn(player);
        phone.app().scenes.load(SceneNumber::boot);
        started.keep(phone.app().socket.on("startGame", [this](const Json&) {
            App& app = phone.app();
            const int scene = app.scenes.activeNumber();
            sawGame =
                sawGame || ((scene == SceneNumber::fourTokenTable || scene == SceneNumber::twoTokenTable) &&
                            !app.scenes.loading());
        }));
    }

    void enter(int scene) {
        HandOver handOver{.QuickTokens = scene == SceneNumber::twoTokenTable ? 2 : 4};
        if (scene == SceneNumber::twoTokenTable)
            handOver = {.ISQuickJoin = true, .QuickJoinPlayer = 2, .QuickJoinAmount = 50, .QuickTokens = 2};
        else
            handOver = {
                .QuickTokens = 4, .ISRandomJoin = true, .RandomJoinPlayer = 2, .RandomJoinAmount = 50};
        phone.app().handOver = handOver;
        phone.app().scenes.load(scene);
    }

    OnlineTable* table() { return dynamic_cast<OnlineTable*>(phone.app().scenes.current()); }
    backend::Money money() { return phone.world.core().ledger.balanceOf(player.account.id).total(); }

    World::Player player;
    Phone phone;
    bool sawGame = false;
    Owner started{phone.app().clock};
};

/// The first player's wait runs out, or Exit is pressed, just as the second player fills the table.
TEST(LastMoment, NobodyPaysForAGameThatTheyWereNeverShown) {
    /// From the start of a table's scene to its public join.
    constexpr Seconds startUp = 3.2;
    /// "startGame" reaches the first player 2.3 s after the second player's join has left.
    constexpr Seconds shownAfter = 2.3;
    struct Case {
        int scene;
        /// When the second player's join leaves, after the first player's join answer.
        Seconds joinsAfter;
        /// When the first player presses Exit, after that join; never when 0.
        Seconds exitsAfter = 0;
    };
    std::vector<Case> cases;
    for (const int scene : {SceneNumber::twoTokenTable, SceneNumber::fourTokenTable}) {
        for (const Seconds after : {110.0, 118.2, 118.5, 118.8, 119.4}) cases.push_back({scene, after});
        for (const Seconds exit : {shownAfter - 0.3, shownAfter + 0.3}) cases.push_back({scene, 60, exit});
    }
    for (const Case& test : cases) {
        World world;
        Guest asha(world, "Asha");
        Guest bala(world, "Bala");
        world.advance(10);
        asha.enter(test.scene);
        ASSERT_TRUE(world.advanceUntil([&] { return asha.table() && asha.table()->ISSeated; }, 20));
        world.advance(test.joinsAfter - startUp);
        bala.enter(test.scene);
        world.advance(startUp);
        if (test.exitsAfter > 0) {
            world.advance(test.exitsAfter);
            asha.table()->Action_Exit_Yes();
        }
        world.advance(400);

        const QString name = QString("scene %1, join at %2 s, Exit %3 s after it")
                                 .arg(test.scene)
                                 .arg(test.joinsAfter)
                                 .arg(test.exitsAfter);
        std::printf("%s: Asha %s the game and ends with %lld, Bala with %lld\n", qPrintable(name),
                    asha.sawGame ? "saw" : "never saw", asha.money(), bala.money());
        EXPECT_EQ(asha.money() + bala.money(), 1000) << qPrintable(name);
        EXPECT_EQ(world.core().stakes.held(), 0) << qPrintable(name);
        if (!asha.sawGame) EXPECT_EQ(asha.money(), 500) << qPrintable(name);
        if (!bala.sawGame) EXPECT_EQ(bala.money(), 500) << qPrintable(name);
        if (asha.sawGame && test.exitsAfter > 0) EXPECT_EQ(asha.money(), 450) << "an exit from a game seen";
        if (test.joinsAfter > 115) EXPECT_FALSE(bala.sawGame) << "a seat about to leave was started with";
    }
}

TEST(LastMoment, AResultThatWentOutWhileTheLineWasDownIsShownOnComingBack) {
    World world;
    Guest asha(world, "Asha");
    Guest bala(world, "Bala");
    world.advance(10);
    for (Guest* guest : {&asha, &bala}) guest->enter(SceneNumber::twoTokenTable);
    ASSERT_TRUE(world.advanceUntil([&] { return asha.sawGame && bala.sawGame; }, 30));
    world.advance(3);

    // Bala leaves the game to Asha while her connection is cut.
    asha.phone.network.online = false;
    asha.phone.network.dropLinks();
    bala.table()->Action_Exit_Yes();
    world.advance(10);
    asha.phone.network.online = true;
    world.advance(90);
    ASSERT_TRUE(asha.table());
    EXPECT_TRUE(asha.table()->results.WinUI.visible());
    EXPECT_EQ(asha.money(), 550);
}

} // namespace
} // namespace marvolt::testing
