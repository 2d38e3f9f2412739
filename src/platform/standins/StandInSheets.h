// The stand-ins for sharing and for updating, which each put one question on the stand-in sheet.
#pragma once

#include "engine/Owner.h"
#include "platform/Device.h"
#include "platform/SystemSheet.h"
#include "platform/services/AppUpdater.h"
#include "platform/services/ShareSheet.h"
#include "platform/standins/Journal.h"

namespace marvolt {

/// Shows the text, and offers to copy it.
class StandInShareSheet final : public ShareSheet, private Owner {
public:
    StandInShareSheet(const QDir& dataDir, Clock& clock, SystemSheet& sheet, Device& device)
        : Owner(clock), journal(dataDir, "share"), sheet_(sheet), device_(device) {}

    void share(const Content& content) override;

    const Journal journal;

private:
    Routine offer(Content content);

    SystemSheet& sheet_;
    Device& device_;
};

/// Installs nothing: it offers to open the download in the browser.
class StandInUpdater final : public AppUpdater, private Owner {
public:
    StandInUpdater(const QDir& dataDir, Clock& clock, SystemSheet& sheet, Device& device)
        : Owner(clock), journal(dataDir, "update"), sheet_(sheet), device_(device) {}

    void checkInAppUpdate(const QString& apkLink, const QString& jsonLink) override;

    const Journal journal;

private:
    Routine offer(QUrl download);

    SystemSheet& sheet_;
    Device& device_;
};

} // namespace marvolt
