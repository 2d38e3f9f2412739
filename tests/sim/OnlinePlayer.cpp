/*
 * Plays one phone as a person would: looks at the screen, taps, and now and then suffers a fault
 * that is later undone. Both sides meet in a few time limits on the virtual clock: a fault moves
 * them ahead, and the latency function, the taps and the checks of whether the app must have
 * recovered compare them with now. The looks also note when the player was last unseated or
 * outside the lobby, so play() has to run often for those checks to hold.
 */
#include "sim/OnlinePlayer.h"

namespace marvolt::sim {
namespace {

constexpr Seconds frameLength = 0.2;
/// A boot that found no network offers Retry only when its overlay gives up.
constexpr Seconds bootPatience = 31;

// haveMishap() draws a number bounded by Leave and casts it, so Leave must stay last.
enum class Mishap { Lag, Stall, Drop, Outage, NewAddress, Background, Restart, Idle, Leave };

} // namespace

OnlinePlayer::OnlinePlayer(testing::World& world, const QString& name, Seconds longestLag)
    : player(world.addPlayer(name)),
      phone(world, frameLength),
      world_(world),
      random_(world.random),
      longestLag_(longestLag),
      recoveryTime_(std::max(25.0, 15 + 4 * longestLag)) {
    // Reads the limits afresh on each call, so a mishap changes the line just by moving them.
    phone.network.latency = [this] {
        // What piles up during a stall arrives in one burst.
        if (now() < stalledUntil_) return stalledUntil_ - now();
        return random_.between(0.005, now() < laggingUntil_ ? longestLag_ : 0.1);
    };
    phone.signIn(player);
    phone.app().defaults.LASTCOLOR.set(random_.range(0, 4));
    phone.app().scenes.load(SceneNumber::boot);
}

void OnlinePlayer::enter(int scene, const HandOver& handOver) {
    phone.app().handOver = handOver;
    phone.app().hud.ShowHud("Loading...");
    phone.app().scenes.load(scene);
}

bool OnlinePlayer::idlesInLobby() {
    return now() - inLobbySince_ > 4 && !covered() && phone.app().socket.isAlive();
}

// With a longest lag of 1.5 s the recovery time is 25 s, since 15 + 4 * 1.5 is less: a fault that
// ended at 100 excuses nothing after 125.
bool OnlinePlayer::undisturbed() const {
    return now() > std::max(disturbedUntil_, bootStrandedUntil_) + recoveryTime_;
}

bool OnlinePlayer::looksSeated() const {
    return now() > disturbedUntil_ + 2 * longestLag_ + 1 && now() > lastUnseated_ + 2;
}

bool OnlinePlayer::covered() {
    App& app = phone.app();
    return phone.platform().lifecycle.away() || app.hud.Hud.visible() || app.networkLatency.canvas.visible();
}

bool OnlinePlayer::canGoOn() {
    OnlineTable* const open = table();
    if (!open || covered() || open->waitingRoom.JoinWaitScreen.visible() || open->JoinfaliedUI.visible())
        return false;
    const auto takesTaps = [](const Button& button) { return button.visible() && button.interactable(); };
    const GameElements& seat = open->Game[open->LOCALPLAYERID];
    return takesTaps(seat.Dice) || std::ranges::any_of(seat.Player, takesTaps);
}

void OnlinePlayer::play() {
    App& app = phone.app();
    // These notes come before any return, so that they are kept up even while the screen is
    // covered or the player idles.
    if (!table() || !table()->ISSeated || covered() || !app.socket.isAlive()) lastUnseated_ = now();
    if (app.scenes.activeNumber() != SceneNumber::lobby) inLobbySince_ = now();
    if (app.scenes.activeNumber() == SceneNumber::boot && app.hud.Hud.visible() &&
        now() < disturbedUntil_ + 1)
        bootStrandedUntil_ = now() + bootPatience;
    // Has to come before the test of covered(), which counts this overlay and would keep Retry
    // from being tapped.
    if (app.networkLatency.canvas.visible() && now() > disturbedUntil_)
        return app.networkLatency.Action_Retry();

    OnlineTable* const open = table();
    if (!open || covered() || now() < idleUntil_) return;
    if (open->JoinfaliedUI.visible())
        open->Action_Back();
    else if (!open->waitingRoom.JoinWaitScreen.visible())
        tapAtTable(*open);
}

void OnlinePlayer::tapAtTable(OnlineTable& table) {
    if (random_.chance(0.002)) table.reactions.Action_Emoji_Send(random_.range(0, 8));
    // Goes round again with a chance of 0.85, so one look makes 1 / 0.15, or nearly seven, taps on
    // average.
    do {
        GameElements& seat = table.Game[random_.chance(0.9) ? table.LOCALPLAYERID : random_.pick(allSeats)];
        switch (random_.range(0, 3)) {
        case 0: seat.Dice.click(); break;
        case 1: table.chooser.dbuttons[random_.range(0, 3)].click(); break;
        default: seat.Player[random_.range(0, table.kind.tokens)].click();
        }
    } while (random_.chance(0.85));
}

void OnlinePlayer::haveMishap() {
    if (now() <= disturbedUntil_) return;
    troubled = true;
    const Seconds duration = random_.chance(0.9) ? random_.between(0.1, 12) : random_.between(25, 100);

    switch (static_cast<Mishap>(random_.range(0, static_cast<int>(Mishap::Leave) + 1))) {
    case Mishap::Lag: laggingUntil_ = now() + duration; return disturbFor(duration);
    case Mishap::Stall: stalledUntil_ = now() + duration; return disturbFor(duration);
    case Mishap::Drop: return cutNetwork(0, false);
    case Mishap::Outage: return cutNetwork(duration, random_.chance(0.5));
    case Mishap::NewAddress:
        phone.reachability.given.last() = QHostAddress(QString("2001:db8::%1").arg(random_.range(1, 9999)));
        return cutNetwork(0, false);
    case Mishap::Background:
        phone.platform().lifecycle.setAway(true);
        return disturbFor(duration, [this] { phone.platform().lifecycle.setAway(false); });
    case Mishap::Restart: return restart();
    // Sets no disturbance, so the checks stay in force and another mishap may start meanwhile.
    case Mishap::Idle: idleUntil_ = now() + random_.between(20, 40); return;
    case Mishap::Leave:
        if (!table() || covered() || !random_.chance(0.15)) return;
        table()->Action_Exit_Yes();
        return disturbFor(0);
    }
}

void OnlinePlayer::meetTrouble() {
    troubled = true;
    // The socket backs off from a server that went away, and a boot may wait for its overlay more than once.
    disturbFor(3 * bootPatience);
}

// Without `atEnd`, a recovery already waiting stays in place, so meetTrouble() in the middle of an
// outage does not cancel the return of the network.
void OnlinePlayer::disturbFor(Seconds duration, std::function<void()> atEnd) {
    disturbedUntil_ = now() + duration;
    if (atEnd) recovery_ = world_.timeline.after(duration, std::move(atEnd));
}

void OnlinePlayer::cutNetwork(Seconds duration, bool noticed) {
    phone.network.online = false;
    phone.reachability.isReachable = !noticed;
    disturbFor(duration, [this] {
        // Online again before the links drop, so that an app which reconnects at once finds a
        // network.
        phone.network.online = true;
        phone.reachability.isReachable = true;
        phone.network.dropLinks();
    });
}

void OnlinePlayer::restart() {
    phone.restart();
    phone.app().scenes.load(SceneNumber::boot);
    inLobbySince_ = now();
    disturbFor(0);
}

} // namespace marvolt::sim
