// Two real apps and the real backend, worked at random over a network that spoils messages.
#include "app/HomeScene.h"
#include "engine/CommandLine.h"
#include "fuzz/Monkey.h"
#include "fuzz/Saboteur.h"
#include "snakes/entry/SnakesLobbyScene.h"

#include <QCoreApplication>

#include <cstdio>
#include <numeric>

namespace marvolt::fuzz {
namespace {

using testing::Phone;
using testing::World;

// The seed modulo 6 picks the plan by its position here, so a new order or entry changes what an
// old seed replays.
enum class Plan { Guest, Lobby, MoneyTable, PrivateTable, QuickTable, Snakes };

void require(bool condition, const char* reason) {
    if (!condition) throw std::runtime_error(reason);
}

// Phone is the base and so is built first, which gives the saboteur a network to sit on. The seeds
// are drawn from the world's random source, so a whole session follows from one number.
struct Victim : Phone {
    Victim(World& world, const QString& name, Tally& tally)
        : Phone(world, 0.1), player(world.addPlayer(name)), saboteur(network, world.random.seed(), tally) {
        world.core().ledger.post({player.account.id, "A", "winnings:" + name, {5000, 5000}});
    }

    /// Sends an app that rests in the lobby to the game of the plan.
    void follow(Plan plan, QString& privateRoom) {
        // The snakes game takes two calls: one loads its lobby, and a later one, on finding that
        // scene, presses join. The exchange clears the flag, so join is pressed once for each
        // trip.
        if (auto* snakes = app().scenes.find<snakes::SnakesLobbyScene>();
            snakes && std::exchange(onTheWay, false))
            snakes->fees.joinGameButtonClick();
        auto* const home = app().scenes.find<HomeScene>();
        if (!home || app().hud.Hud.visible() || !home->lobby.LobbyUI.visible()) return;

        TitleScreen& lobby = home->lobby;
        if (plan == Plan::MoneyTable) lobby.publicTables.Action_Join_Random_Money();
        if (plan == Plan::QuickTable) lobby.publicTables.Action_Quick_Random_Money();
        if (plan == Plan::Snakes) lobby.AAAA_LoadSnakeAndLader();
        if (plan == Plan::PrivateTable) joinPrivateTable(lobby.privateTables, privateRoom);
        onTheWay = true;
    }

    // Both victims share room. While it is empty, a call creates a room, and a later one, once the
    // code shows, stores it and joins. The next caller finds the code, takes it and empties room
    // again, so that another table can be made.
    void joinPrivateTable(PrivateTables& tables, QString& room) {
        if (room.isEmpty() && tables.CreatedRoomUI.visible()) {
            room = app().handOver.RoomCode;
            tables.Action_Created_JoinRoom();
        } else if (room.isEmpty()) {
            tables.Action_Create_Room();
        } else {
            tables.inpjoinroom.setText(std::exchange(room, {}));
            tables.Action_Pvt_Join_Room();
        }
    }

    void checkStoredSession() {
        QString value;
        for (const char* key :
             {"auth_key", "my_user_id", "userid", "username", "wallet", "_winamount", "isSignUp"})
            require(app().securePrefs.GetString(key, value), "a stored value fails its check");
        // One test covers both balances, since a NaN or an infinity in either makes the sum one
        // too.
        require(std::isfinite(app().defaults.WALLET.get() + app().defaults.WINAMOUNT.get()),
                "a stored balance is no number");
    }

    /// With the network sound again, the app must come to a screen that its player can use.
    void checkRecovery() {
        const auto usable = [this] {
            // Waiting also plays: each test answers a prompt if there is one, and a moment with a
            // prompt does not yet count as usable.
            return !monkey.answerPrompt() && app().scenes.activeNumber() != SceneNumber::boot &&
                   !app().hud.Hud.visible();
        };
        require(world.advanceUntil(usable, 120), "the app hangs");
    }

    const World::Player player;
    Saboteur saboteur;
    Monkey monkey{*this, world.random.seed()};
    bool onTheWay = false;
    int stepsInGame = 0;
};

// Runs one session of 600 steps. Each step gives both victims a turn of 0.25 seconds, so it lasts
// 300 seconds of the world's time before the recovery. A broken rule leaves as an exception, which
// main reports with the seed.
void runSession(quint32 seed, Tally& tally) {
    World world(seed);
    const auto plan = static_cast<Plan>(seed % 6);
    const bool inLobby = plan == Plan::Guest || plan == Plan::Lobby;
    const double rate = world.random.pick(std::array{0.05, 0.2, 0.5});
    // The victims are built in place, not moved, which the pointers from each network to its
    // saboteur depend on. Declared after world, they are destroyed before it.
    std::array<Victim, 2> victims{Victim(world, "Asha", tally), Victim(world, "Bala", tally)};
    QString privateRoom;

    for (Victim& victim : victims) {
        // The rate is still 0 here, so signing in is not disturbed.
        if (plan != Plan::Guest) victim.signIn(victim.player);
        victim.app().scenes.load(SceneNumber::boot);
    }
    for (int step = 0; step < 600; ++step) {
        for (Victim& victim : victims) {
            // Gently on the way to a game, or few would ever begin.
            victim.stepsInGame =
                victim.app().scenes.activeNumber() > SceneNumber::lobby ? victim.stepsInGame + 1 : 0;
            // With a rate of 0.2 the way to a game runs at 0.02, and so do the first 30 steps in
            // it, about 15 seconds. Leaving the game sets the count back to 0.
            victim.saboteur.rate = inLobby || victim.stepsInGame > 30 ? rate : rate / 10;
            if (step % 4 == 0) victim.follow(plan, privateRoom);
            // Outside the lobby plans nearly every act is a button press, so that games are played
            // on and not broken off by random operations.
            victim.monkey.act(inLobby ? 0.9 : 0.004);
            if (step % 20 == 0) victim.checkStoredSession();
            world.advance(0.25);
        }
    }

    // Both are silenced before either is checked, since waiting for one moves time on for the
    // other too.
    for (Victim& victim : victims) victim.saboteur.rate = 0;
    for (Victim& victim : victims) {
        victim.checkRecovery();
        const backend::Balance balance = world.core().ledger.balanceOf(victim.player.account.id);
        require(balance.main >= 0 && balance.win >= 0, "a wallet is overdrawn");
    }
    // The server's ends of the links go first, since they call the saboteurs.
    world.restartBackend();
}

/// An error that a routine or the backend merely survives is a finding too.
void failOnErrors(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("error") && !message.contains("failed")) return;
    std::printf("failed: %s\n", qPrintable(message));
    // abort does not flush the stream, so without this the message could be lost. It does not name
    // the seed; with --verbose the last seed line on stderr does.
    std::fflush(stdout);
    std::abort();
}

} // namespace
} // namespace marvolt::fuzz

int main(int argc, char** argv) {
    using namespace marvolt;

    const CommandLine line(
        argc, argv, "Feeds spoiled replies and events to the app, and spoiled requests to the backend.",
        {{"mutations", "Go on until this many messages have been spoiled.", "N", "1000"},
         {"seed", "The seed of the first session; each further one takes the next.", "S", "1"},
         {"verbose", "Name each session, and at the end each kind of message with its count."}});
    const qint64 wanted = line.number("mutations", 1, 1'000'000'000);
    auto seed = static_cast<quint32>(line.number("seed", 0, UINT32_MAX));
    const QCoreApplication application(argc, argv);
    qInstallMessageHandler(fuzz::failOnErrors);

    fuzz::Tally tally;
    qint64 spoiled = 0;
    // The count is looked at between sessions, so the last one runs to its end and may go past the
    // wanted number. With --mutations 1 a replay stops after the first session that spoiled
    // anything.
    for (; spoiled < wanted; ++seed) {
        if (line.has("verbose")) std::fprintf(stderr, "seed %u\n", seed);
        try {
            fuzz::runSession(seed, tally);
        } catch (const std::exception& failure) {
            std::printf("failed: %s; replay with --mutations 1 --seed %u\n", failure.what(), seed);
            return 1;
        }
        // The tally spans all sessions, so the sum replaces the old count and is not added to it.
        spoiled = std::accumulate(tally.begin(), tally.end(), qint64{0},
                                  [](qint64 sum, const auto& kind) { return sum + kind.second; });
    }
    if (line.has("verbose")) {
        for (const auto& [kind, count] : tally) std::printf("%8lld %s\n", count, qPrintable(kind));
    }
    std::printf("%lld spoiled messages of %zu kinds did no harm\n", spoiled, tally.size());
}
