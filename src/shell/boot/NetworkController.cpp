/*
 * Times the fetch of one page in an endless loop and shows the mean of the latest samples in
 * milliseconds. measure() sends and times, and addSample() keeps the window and rewrites the text.
 */
#include "shell/boot/NetworkController.h"

#include "shell/App.h"

#include <numeric>

namespace marvolt {

NetworkController::NetworkController(App& app) : Behaviour(app.clock), app_(app) {}

void NetworkController::wake() {
    if (!measuring_.running()) measuring_ = start(measure());
}

Routine NetworkController::measure() {
    while (true) {
        const Seconds currentTime = clock().now();
        co_await app_.platform.network.send(HttpRequest::get(QUrl(app_.settings.latencyProbeUrl)));
        const Seconds sample = clock().now() - currentTime;
        addSample(sample);
        // Pads a round to about a second: a fetch of 0.2 s leaves 0.8 s to wait.
        co_await seconds(1 - sample); // A probe that fails at once would otherwise spin.
    }
}

void NetworkController::addSample(Seconds sample) {
    responseTime.push_back(sample);
    // The push comes first, so the mean below never divides by zero; a sixth sample drops the
    // oldest.
    if (responseTime.size() > maxPing) responseTime.pop_front();

    const Seconds mean =
        std::reduce(responseTime.begin(), responseTime.end()) / static_cast<double>(responseTime.size());
    const bool reachable = app_.platform.reachability.reachable();
    networkLatansyText.setText(reachable ? QString::number(mean * 1000, 'f', 2) + " ms" : " ");
}

} // namespace marvolt
