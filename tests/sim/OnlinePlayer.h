// A person with a phone at an online table: taps what the screen offers, and now and then has a mishap.
#pragma once

#include "ludo_online/OnlineTable.h"
#include "support/Phone.h"

namespace marvolt::sim {

class OnlinePlayer {
public:
    /// On a bad line, a message may take up to `longestLag` each way.
    OnlinePlayer(testing::World& world, const QString& name, Seconds longestLag);

    /// One glance at the screen, and perhaps a tap.
    void play();
    /// Picks a fault and starts it, unless one is under way.
    void haveMishap();
    /// Something beyond the phone went wrong, such as a restart of the backend, and the app must recover,
    /// perhaps by way of a boot that waits for its overlay to give up.
    void meetTrouble();
    void enter(int scene, const HandOver& handOver);

    /// Null on any other screen.
    OnlineTable* table() { return phone.app().scenes.find<OnlineTable>(); }
    backend::LudoTable* serverTable() { return world_.backend().ludo.tableOf(player.account.id); }
    bool idlesInLobby();
    /// Nothing has gone wrong for so long that the app must have recovered.
    bool undisturbed() const;
    /// The app has been showing a connected table for a moment, so it must be right even before that.
    bool looksSeated() const;
    /// There is a die or a token to tap, and nothing lies over it.
    bool canGoOn();

    const testing::World::Player player;
    testing::Phone phone;
    /// The player has met a fault at some time.
    bool troubled = false;

private:
    Seconds now() const { return world_.timeline.now(); }
    bool covered();
    void tapAtTable(OnlineTable& table);
    void disturbFor(Seconds duration, std::function<void()> atEnd = {});
    void cutNetwork(Seconds duration, bool noticed);
    void restart();

    testing::World& world_;
    Random& random_;
    const Seconds longestLag_;
    /// Enough for the longest back-off of the socket, or for a boot, the lobby and the rejoin.
    const Seconds recoveryTime_;
    Seconds disturbedUntil_ = -1000;
    Seconds bootStrandedUntil_ = -1000;
    Seconds lastUnseated_ = 0;
    Seconds idleUntil_ = 0;
    Seconds laggingUntil_ = 0;
    Seconds stalledUntil_ = 0;
    Seconds inLobbySince_ = 0;
    Subscription recovery_;
};

} // namespace marvolt::sim
