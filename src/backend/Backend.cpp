/*
 * Routes a link by its exact path; with any other path it is destroyed on return.
 */
#include "backend/Backend.h"

namespace marvolt::backend {

void Backend::accept(const QString& path, std::unique_ptr<Link> link) {
    if (path == "/socket.io/")
        core.sockets.accept(std::move(link));
    else if (path == "/rooms")
        rooms.accept(std::move(link));
}

} // namespace marvolt::backend
