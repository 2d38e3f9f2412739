#include "shell/App.h"

namespace marvolt {

App::App(Platform& platform, Settings settings, quint32 seed, Seconds frameLength)
    : platform(platform), settings(std::move(settings)), clock(platform.timeline, frameLength), random(seed) {
    // The stand-in gateway shares its key with the backend, as a real one would with the merchant.
    platform.standIns.payments.setGatewayKey(this->settings.gatewayKey);
}

App::~App() {
    // Scenes use services, and a service uses those made before it.
    scenes.clear();
    while (!services_.empty()) {
        const auto last = std::move(services_.back());
        services_.pop_back();
    }
}

} // namespace marvolt
