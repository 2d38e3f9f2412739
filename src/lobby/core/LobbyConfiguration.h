// Reads and applies the remote configuration, and carries out the update that it may force.
#pragma once

#include "lobby/core/AppConfiguration.h"
#include "lobby/core/LobbyConcern.h"

namespace marvolt {

class LobbyConfiguration : public LobbyConcern {
public:
    explicit LobbyConfiguration(TitleScreen& lobby);

    /// A reply that cannot be used, even in part, leaves the last good one in force.
    void CheckGameVersion() { start(read()); }
    void Action_New_Version();
    void Action_Open_Web();

    QString New_version_Link;
    QString New_Json_Link;
    bool inAppUpdate = false;
    bool IsUndermaintenance = false;

private:
    Routine read();
    void apply(const AppConfiguration& configuration);
    bool isStoreApp() const;
    void reportUpdate(const QString& type);
};

namespace InAppUpdate {

void UpdateApp(App& app, const QString& Apk_Link, const QString& Json_Link);

} // namespace InAppUpdate
} // namespace marvolt
