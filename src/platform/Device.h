// What the device says about itself, and the small favours that its system does.
#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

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

/// A request to Android to have some app act on something.
struct Intent {
    QString action;
    QUrl data;
    QString type;
    QStringList flags;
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
    /// Gives what went wrong, or nothing.
    virtual std::optional<QString> launch(const Intent& intent) = 0;
};

} // namespace marvolt
