#include "platform/desktop/DesktopDevice.h"

#include "engine/Files.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUuid>
#include <QWindow>

#include <unistd.h>

namespace marvolt {
namespace {

/// A digest, since the machine's own id is not for servers to see. A machine without an id gets one that
/// lasts as long as the data folder.
QString uniqueId(const QDir& dataDir) {
    const QString fallbackFile = dataDir.filePath("device-id");
    QByteArray seed = readFile(fallbackFile).value_or(QSysInfo::machineUniqueId());
    if (seed.isEmpty()) {
        seed = QUuid::createUuid().toByteArray();
        replaceFile(fallbackFile, seed);
    }
    return QCryptographicHash::hash("marvolt:" + seed, QCryptographicHash::Sha256).toHex().left(32);
}

} // namespace

DesktopDevice::DesktopDevice(const QDir& dataDir)
    : facts_{.uniqueId = uniqueId(dataDir),
             .name = QSysInfo::machineHostName(),
             .model = "Desktop",
             .operatingSystem = QSysInfo::prettyProductName(),
             .processorType = QSysInfo::currentCpuArchitecture(),
             .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20)} {}

void DesktopDevice::vibrate() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->alert(1000);
}

void DesktopDevice::copyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopDevice::openAddress(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace marvolt
