// Reachability judged from the machine's interfaces, which are looked at no more than once a second.
#pragma once

#include "platform/Reachability.h"

#include <QDeadlineTimer>

namespace marvolt {

class DesktopReachability final : public Reachability {
public:
    /// Servers on this very machine can be reached without any network.
    explicit DesktopReachability(bool serversAreLocal) : serversAreLocal_(serversAreLocal) {}

    bool reachable() override;
    bool supportsIPv6() override;
    QList<QHostAddress> addresses() override;

private:
    const bool serversAreLocal_;
    QList<QHostAddress> addresses_;
    QDeadlineTimer freshUntil_{0};
};

} // namespace marvolt
