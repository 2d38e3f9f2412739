#include "backend/wallet/TutorialVideo.h"

namespace marvolt::backend {

TutorialVideo::TutorialVideo(Core& core) {
    core.router.page(path, [](const QString& rest, const HttpRequest&) {
        const auto video = rest.isEmpty() ? readFile(":/data/backend/tutorial.mp4") : std::nullopt;
        return video ? HttpResponse{200, *video, "video/mp4"} : jsonResponse(refusal("Not found."), 404);
    });
}

} // namespace marvolt::backend
