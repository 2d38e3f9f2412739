#include "backend/Backend.h"
#include "backend/HttpFront.h"
#include "backend/core/Secrets.h"
#include "engine/CommandLine.h"
#include "engine/Files.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// Less room than this on the data folder's disk counts as none: a database cannot grow in it.
constexpr qint64 fullBelow = 64 * 1024;

/// The play-money gateway's key, made the first time. The app's stand-in gateway is given the same one.
QString gatewayKeyIn(const QDir& dataDir) {
    const QString path = dataDir.filePath("gateway.key");
    if (const auto stored = marvolt::readFile(path)) return QString::fromLatin1(stored->trimmed());
    const QString key = marvolt::backend::randomHex(32);
    marvolt::replaceFile(path, key.toLatin1());
    return key;
}

void say(const QString& line) {
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    using namespace marvolt;
    using namespace marvolt::backend;

    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const CommandLine line(argc, argv, "Marvolt's local servers, with play money and on loopback only.",
                           {{"port", "The port to listen on; 0 picks a free one.", "PORT", "8750"},
                            {"data-dir", "The folder that keeps the accounts and the outbox.", "DIR",
                             dataHome + "/marvolt/backend"},
                            {"payout-delay", "The seconds after which a withdrawal is paid out.", "SECONDS",
                             QString::number(Settings().payoutDelay)}});
    const auto wantedPort = static_cast<quint16>(line.number("port", 0, 65535));
    Settings settings;
    settings.payoutDelay = line.number("payout-delay", 0, 7 * 24 * 3600);
    // The WebSockets take what the open files leave beside the connections, the database and Qt's own.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
        constexpr int reserved = 64;
        settings.mostWebSockets = std::max(16, static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1'000'000)) -
                                                   settings.mostConnections - reserved);
    }

    umask(S_IRWXG | S_IRWXO);
    const QDir dataDir(line.text("data-dir"));
    if (!makeFolder(line.text("data-dir")))
        line.refuse(QString("The data folder '%1' cannot be written.").arg(dataDir.path()));

    const QCoreApplication application(argc, argv);
    // A second backend would refund the games that the first is still running.
    QLockFile lock(dataDir.filePath("backend.lock"));
    lock.setStaleLockTime(0);
    if (!lock.tryLock()) {
        qint64 holder = 0;
        QString host, program;
        if (lock.error() == QLockFile::LockFailedError && lock.getLockInfo(&holder, &host, &program))
            line.refuse(QString("Another backend is using '%1'.").arg(dataDir.path()));
        // The lock is the first file written: a disk without room or a folder that refuses it shows here.
        const bool full = QStorageInfo(dataDir).bytesAvailable() < fullBelow;
        line.refuse(
            QString(full ? "The data folder '%1' is full." : "The data folder '%1' cannot be written.")
                .arg(dataDir.path()));
    }

    HttpFront front;
    const quint16 port = front.open(wantedPort, settings);
    if (port == 0) line.refuse(QString("Port %1 cannot be opened.").arg(wantedPort));

    try {
        RealTimeline timeline;
        Backend backend({.timeline = timeline,
                         .dataDir = dataDir,
                         .databasePath = dataDir.filePath("marvolt.sqlite"),
                         .baseUrl = QString("http://127.0.0.1:%1/").arg(port),
                         .gatewayKey = gatewayKeyIn(dataDir),
                         .settings = settings});
        const Subscription showOutbox = backend.core.outbox.delivered.subscribe(say);
        front.serve(backend);
        say("listening on " + backend.core.baseUrl);
        return QCoreApplication::exec();
    } catch (const DatabaseError& error) {
        line.refuse(QString("The database in '%1' cannot be used: %2").arg(dataDir.path(), error.what()));
    }
}
