// What the device says about itself, and the small favours that its system does.
#pragma once

#include <QString>
#include <QUrl>

namespace marvolt {

struct DeviceFacts {
    enum class System { Android, IPhone, Other };

    System system = System::Other;
    /// Never empty.
    QString uniqueId;
    QString name;
    QString model;
    QString operatingSystem;
    QString processorType;
    int memoryMegabytes = 0;
    /// The Android SDK level; 0 on any other system.
    int sdkLevel = 0;

    bool isPhone() const { return system != System::Other; }
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual void vibrate() = 0;
    virtual void keepScreenAwake() = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    /// Hands the address to whatever the system has for it; false when it has nothing.
    virtual bool openAddress(const QUrl& url) = 0;
};

} // namespace marvolt
