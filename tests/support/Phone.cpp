/*
 * Connects a phone to its world's backend and runs the app on fake hardware. Storage, hardware and
 * network belong to the phone, while the platform, the app and its watcher live in `Running`. So
 * `restart` replaces the running part and keeps the rest.
 */
#include "support/Phone.h"

#include "app/SceneTable.h"

namespace marvolt::testing {

Phone::Phone(World& world, Seconds frameLength) : world(world), frameLength_(frameLength) {
    settings.apiUrl = QString(World::baseUrl) + "api/";
    settings.gatewayKey = World::gatewayKey;
    settings.completeAddresses();
    network.server = [&world](const HttpRequest& request) { return world.backend().answer(request); };
    network.acceptor = [&world](const QString& path, std::unique_ptr<Link> link) {
        world.backend().accept(path, std::move(link));
    };
    restart();
}

Phone::~Phone() = default;

Phone::Running::Running(Phone& phone)
    : platform({phone.world.timeline, phone.network, phone.reachability, phone.audio, phone.device,
                phone.preferences},
               phone.folder.path()),
      app(platform, phone.settings, phone.world.random.seed(), phone.frameLength_) {
    addScenes(app);
    // The phone keeps the toasts and the quit flag, so they outlast a restart.
    watcher.listen(platform.toast.shown, [&phone](const QString& text) { phone.toasts.append(text); });
    watcher.listen(platform.lifecycle.quitRequested, [&phone] { phone.quitRequested = true; });
}

void Phone::signIn(const World::Player& player) {
    GameDefaults& defaults = app().defaults;
    // The wallet starts from the backend's own ledger, so the app and the server agree on the
    // balance.
    const backend::Balance balance = world.core().ledger.balanceOf(player.account.id);
    defaults.AUTH_KEY.set(player.token);
    defaults.MYUSERID.set(player.account.recordId);
    defaults.USERID.set(QString::number(player.account.id));
    defaults.USERNAME.set(player.account.username);
    defaults.FULLNAME.set(player.account.name);
    defaults.WALLET.set(static_cast<double>(balance.main));
    defaults.WINAMOUNT.set(static_cast<double>(balance.win));
}

void Phone::restart() {
    // The old app goes first; assigning the new one directly would build it while the old one
    // still used the same storage.
    running_.reset();
    running_ = std::make_unique<Running>(*this);
}

bool Phone::reaches(int sceneNumber, Seconds limit) {
    return world.advanceUntil([&] { return app().scenes.activeNumber() == sceneNumber; }, limit);
}

} // namespace marvolt::testing
