// What the backend's services share.
#pragma once

#include "backend/core/Accounts.h"
#include "backend/core/Outbox.h"
#include "backend/core/Router.h"
#include "backend/core/Settings.h"
#include "backend/core/SocketIoServer.h"
#include "backend/core/Stakes.h"
#include "engine/Random.h"

namespace marvolt::backend {

struct Core {
    struct Setup {
        Timeline& timeline;
        QDir dataDir;
        /// A file, or ":memory:".
        QString databasePath;
        /// Where clients reach this backend, with a closing slash.
        QString baseUrl;
        /// For dice and room codes.
        quint32 seed = Random::freshSeed();
        /// Tests ask for few.
        int passwordRounds = 60'000;
        /// What the payment gateway signs its notices with. Empty: no notice is believed.
        QString gatewayKey = {};
        Settings settings = {};
    };

    explicit Core(const Setup& setup)
        : dataDir(setup.dataDir),
          baseUrl(setup.baseUrl),
          passwordRounds(setup.passwordRounds),
          gatewayKey(setup.gatewayKey),
          settings(setup.settings),
          clock(setup.timeline),
          random(setup.seed),
          database(setup.databasePath) {}

    /// The whole address of a path of this backend; empty for an empty path. Only paths are stored, since the
    /// port may differ from run to run.
    QString addressOf(const QString& path) const { return path.isEmpty() ? QString() : baseUrl + path; }

    const QDir dataDir;
    const QString baseUrl;
    const int passwordRounds;
    const QString gatewayKey;
    const Settings settings;
    Clock clock;
    Random random;
    Database database;
    Outbox outbox{dataDir, settings.outboxLines};
    Ledger ledger{database, clock};
    Accounts accounts{database, ledger, clock, settings.unfinishedSignInLifetime};
    Stakes stakes{database, ledger, clock};
    Router router;
    SocketIoServer sockets{clock};
};

} // namespace marvolt::backend
