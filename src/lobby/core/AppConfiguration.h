// The "app_version" reply, by which the server steers the installed app.
#pragma once

#include "wire/Json.h"

namespace marvolt {

struct AppConfiguration {
    /// Raises `JsonError` when a required member is missing or any member is of the wrong kind.
    static AppConfiguration read(const Json& data);

    int currentBuild = 0;
    QString jsonLink;
    QString apkLink;
    bool inAppUpdate = false;

    // A switch that is absent changes nothing.
    std::optional<bool> upiAvailable, bankAvailable, walletButton, bankButton, upiButton;

    bool snakesAvailable = false;
    QString snakesNote;
    bool supportAvailable = false;
    QString supportLink;

    bool underMaintenance = false;
    std::optional<QString> maintenanceNote, messengerNumber, contactEmail;

    bool isStoreBuild = false;
    std::optional<double> storeVersionCode;
};

} // namespace marvolt
