// This machine as a device.
#pragma once

#include "platform/Device.h"

#include <QDir>

namespace marvolt {

class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(const QDir& dataDir);

    const DeviceFacts& facts() const override { return facts_; }
    /// A desktop has no motor: the window asks for attention instead.
    void vibrate() override;
    /// A desktop's screen saver is left to its user.
    void keepScreenAwake() override {}
    void copyToClipboard(const QString& text) override;
    bool openAddress(const QUrl& url) override;
    std::optional<QString> launch(const Intent&) override { return "This is not an Android device"; }

private:
    DeviceFacts facts_;
};

} // namespace marvolt
