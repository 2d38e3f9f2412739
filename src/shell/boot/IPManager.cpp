/*
 * Reads the device's addresses from the reachability service, either to pick one of a family or to
 * log them all.
 */
#include "shell/boot/IPManager.h"

namespace marvolt::IPManager {

std::optional<QString> GetIP(Reachability& reachability, ADDRESSFAM Addfam) {
    // Only an IPv6 request can yield nullopt; an IPv4 one gives an address or an empty string.
    if (Addfam == ADDRESSFAM::IPv6 && !reachability.supportsIPv6()) return std::nullopt;
    const auto protocol =
        Addfam == ADDRESSFAM::IPv6 ? QHostAddress::IPv6Protocol : QHostAddress::IPv4Protocol;

    // A default QHostAddress prints as an empty string, so finding no match needs no branch of its
    // own.
    QHostAddress last;
    for (const QHostAddress& address : reachability.addresses()) {
        if (address.protocol() == protocol) last = address;
    }
    return last.toString();
}

void logAddresses(Reachability& reachability, const DiagnosticLog& log) {
    for (const QHostAddress& address : reachability.addresses()) log.write("Address : " + address.toString());
}

} // namespace marvolt::IPManager
