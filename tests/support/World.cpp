/*
 * Builds the backend on the virtual timeline, replaces it on a restart, and offers shortcuts for
 * adding players and calling the API.
 */
#include "support/World.h"

namespace marvolt::testing {

World::World(quint32 seed, Storage storage) : random(seed), storage_(storage) {
    restartBackend();
}

void World::restartBackend() {
    // The old backend goes first, so that two never have the same database open. With ":memory:"
    // the new one begins empty.
    backend_.reset();
    const QString database = storage_ == Storage::Disk ? folder.filePath("marvolt.sqlite") : ":memory:";
    backend_ = std::make_unique<backend::Backend>(
        backend::Core::Setup{timeline, folder.path(), database, baseUrl, random.seed(), 10, gatewayKey});
    // The new core has its own outbox, so the subscription is made again; the lines already
    // gathered stay.
    outboxWatch_ = core().outbox.delivered.subscribe([this](const QString& line) { outbox.append(line); });
}

World::Player World::addPlayer(const QString& name) {
    const backend::Account account =
        core().accounts.create({.name = name,
                                .username = name,
                                .email = name.toLower() + "@marvolt.example",
                                .mobile = QString::number(9'000'000'000 + ++playersAdded_),
                                .mobileVerified = true});
    return {account, core().accounts.openSession(account.id, true)};
}

Json World::post(const QString& apiPath, const Form& form) {
    return Json::parse(backend_->answer(HttpRequest::post(QUrl(baseUrl + ("api/" + apiPath)), form)).body);
}

} // namespace marvolt::testing
