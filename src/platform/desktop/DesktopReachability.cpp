/*
 * Answers every question from one kept list of the machine's addresses, which `addresses` renews
 * when it is too old.
 */
#include "platform/desktop/DesktopReachability.h"

#include <QNetworkInterface>

#include <algorithm>

namespace marvolt {

bool DesktopReachability::reachable() {
    // Loopback and link-local addresses are not global and do not count.
    return serversAreLocal_ || std::ranges::any_of(addresses(), &QHostAddress::isGlobal);
}

bool DesktopReachability::supportsIPv6() {
    return std::ranges::any_of(addresses(), [](const QHostAddress& address) {
        return address.protocol() == QHostAddress::IPv6Protocol;
    });
}

QList<QHostAddress> DesktopReachability::addresses() {
    // The timer starts out expired, so the first call always reads the interfaces.
    if (freshUntil_.hasExpired()) {
        addresses_ = QNetworkInterface::allAddresses();
        freshUntil_.setRemainingTime(std::chrono::seconds(1));
    }
    return addresses_;
}

} // namespace marvolt
