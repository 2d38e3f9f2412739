// A virtual timeline with the real backend on it, for any number of phones to play in.
#pragma once

#include "backend/Backend.h"

#include <QTemporaryDir>

namespace marvolt::testing {

class World {
public:
    static constexpr auto baseUrl = "http://127.0.0.1:1/";
    /// Shared by the backend and the phones' stand-in gateway.
    static constexpr auto gatewayKey = "the test gateway's key";

    struct Player {
        backend::Account account;
        QString token;
    };

    /// A backend that is to be restarted needs its database on disk.
    enum class Storage { Memory, Disk };

    explicit World(quint32 seed = 1, Storage storage = Storage::Memory);

    backend::Backend& backend() { return *backend_; }
    backend::Core& core() { return backend_->core; }
    void restartBackend();

    /// A new account with a verified session.
    Player addPlayer(const QString& name);
    /// Calls the API directly, and gives its reply.
    Json post(const QString& apiPath, const Form& form);

    void advance(Seconds duration) { timeline.advance(duration); }
    bool advanceUntil(const std::function<bool()>& condition, Seconds limit = 60) {
        return timeline.advanceUntil(condition, limit);
    }

    VirtualTimeline timeline;
    Random random;
    const QTemporaryDir folder;
    /// What the backend has sent as text messages and mails.
    QStringList outbox;

private:
    const Storage storage_;
    std::unique_ptr<backend::Backend> backend_;
    Subscription outboxWatch_;
    int playersAdded_ = 0;
};

} // namespace marvolt::testing
