// The local servers, apart from any transport: a real port and a test's memory both lead here.
#pragma once

#include "backend/core/Core.h"
#include "backend/ludo/GameServer.h"
#include "backend/rest/RemoteConfiguration.h"

namespace marvolt::backend {

class Backend {
public:
    explicit Backend(const Core::Setup& setup) : core(setup) {}

    HttpResponse answer(const HttpRequest& request) const { return core.router.answer(request); }
    /// Takes over a link that was opened to `path`, or closes it when nothing is served there.
    void accept(const QString& path, std::unique_ptr<Link> link);

    Core core;
    GameServer ludo{core};
    RemoteConfiguration configuration{core};
};

} // namespace marvolt::backend
