// Whether the device is on a network, and under which addresses. Cheap enough to ask on every frame.
#pragma once

#include <QHostAddress>
#include <QList>

namespace marvolt {

class Reachability {
public:
    virtual ~Reachability() = default;

    /// Some network is up; it says nothing about any server.
    virtual bool reachable() = 0;
    virtual bool supportsIPv6() = 0;
    /// The unicast addresses of every interface, loopback included, in the system's order.
    virtual QList<QHostAddress> addresses() = 0;
};

} // namespace marvolt
