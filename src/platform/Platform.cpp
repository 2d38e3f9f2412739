/*
 * Binds the platform to hardware it does not own; the other members then build themselves from
 * these, in declaration order.
 */
#include "platform/Platform.h"

namespace marvolt {

Platform::Platform(const Hardware& hardware, const QString& dataFolder)
    : timeline(hardware.timeline),
      network(hardware.network),
      reachability(hardware.reachability),
      audio(hardware.audio),
      device(hardware.device),
      preferences(hardware.preferences),
      dataDir(dataFolder) {}

} // namespace marvolt
