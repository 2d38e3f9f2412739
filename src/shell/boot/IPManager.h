// The device's current address, by which the online tables notice a change of network.
#pragma once

#include "platform/Reachability.h"
#include "shell/util/DiagnosticLog.h"

#include <optional>

namespace marvolt {

enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

namespace IPManager {

/// The last address of the family that the system lists, or "". Nothing when it does not support IPv6.
std::optional<QString> GetIP(Reachability& reachability, ADDRESSFAM Addfam);

/// Writes every address of the device to the developers' log; the boot does so as it starts.
void logAddresses(Reachability& reachability, const DiagnosticLog& log);

} // namespace IPManager
} // namespace marvolt
