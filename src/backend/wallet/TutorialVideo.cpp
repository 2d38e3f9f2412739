#include "backend/wallet/TutorialVideo.h"

#include <QRegularExpression>

namespace marvolt::backend {
namespace {

struct Span {
    qint64 first, last;
};

/// The bytes that a "range" header asks for: "bytes=A-B", "bytes=A-" to the end, or "bytes=-N", the last N.
/// Nothing for a header that is missing or not of that one form, which gets the whole file.
std::optional<Span> spanAskedFor(const QByteArray& header, qint64 size) {
    static const QRegularExpression form(R"(^bytes=(\d*)-(\d*)$)");
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(header).trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const QString first = match.captured(1);
    const QString last = match.captured(2);
    if (first.isEmpty() && last.isEmpty()) return std::nullopt;
    if (first.isEmpty()) return Span{std::max<qint64>(0, size - last.toLongLong()), size - 1};
    return Span{first.toLongLong(), last.isEmpty() ? size - 1 : std::min(last.toLongLong(), size - 1)};
}

/// A video player asks for pieces as it seeks, and gives up on a server that always sends the whole file.
HttpResponse answer(const QByteArray& video, const QByteArray& range) {
    const qint64 size = video.size();
    const std::optional<Span> span = spanAskedFor(range, size);
    if (!span) return {200, video, "video/mp4", {}, {{"accept-ranges", "bytes"}}};
    if (span->first >= size || span->first > span->last)
        return {416, {}, "video/mp4", {}, {{"content-range", "bytes */" + QByteArray::number(size)}}};

    const QByteArray place = QByteArray::number(span->first) + '-' + QByteArray::number(span->last) + '/' +
                             QByteArray::number(size);
    return {206,
            video.mid(span->first, span->last - span->first + 1),
            "video/mp4",
            {},
            {{"accept-ranges", "bytes"}, {"content-range", "bytes " + place}}};
}

} // namespace

TutorialVideo::TutorialVideo(Core& core) {
    core.router.page(path, [](const QString& rest, const HttpRequest& request) {
        const auto video = rest.isEmpty() ? readFile(":/data/backend/tutorial.mp4") : std::nullopt;
        return video ? answer(*video, request.headers.value("range"))
                     : jsonResponse(refusal("Not found."), 404);
    });
}

} // namespace marvolt::backend
