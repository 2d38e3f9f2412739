// The plugin that updates the app in place.
#pragma once

#include <QString>

namespace marvolt {

class AppUpdater {
public:
    virtual ~AppUpdater() = default;

    virtual void checkInAppUpdate(const QString& apkLink, const QString& jsonLink) = 0;
};

} // namespace marvolt
