/*
 * Fetches one video in full and then by range, and compares each partial body with the same slice
 * of the full one, so the expected values follow from the file's real size.
 */
#include "Testing.h"
#include "support/World.h"

namespace marvolt::backend {
namespace {

TEST(TutorialVideo, IsServedWholeOrByTheRangeThatAPlayerAsksFor) {
    testing::World world;
    const auto fetch = [&](const QByteArray& range) {
        HttpRequest request = HttpRequest::get(QUrl("http://127.0.0.1/videos/tutorial.mp4"));
        if (!range.isEmpty()) request.headers["range"] = range;
        return world.backend().answer(request);
    };
    const HttpResponse whole = fetch({});
    ASSERT_EQ(whole.status, 200);
    const qint64 size = whole.body.size();
    EXPECT_EQ(whole.headers.value("accept-ranges"), "bytes");

    // The table needs a file of 200 to 99999999 bytes: 99999999 as an end is cut to the size, as a
    // start it gets 416. An unknown unit or several ranges get the whole file with 200.
    const struct {
        QByteArray range;
        int status;
        qint64 first, length;
    } cases[] = {
        {"bytes=100-199", 206, 100, 100},  {"bytes=100-", 206, 100, size - 100},
        {"bytes=-10", 206, size - 10, 10}, {"bytes=0-99999999", 206, 0, size},
        {"bytes=99999999-", 416, 0, 0},    {"bytes=5-1", 416, 0, 0},
        {"lines=1-2", 200, 0, size},       {"bytes=1-2,4-5", 200, 0, size},
    };
    for (const auto& [range, status, first, length] : cases) {
        const HttpResponse piece = fetch(range);
        EXPECT_EQ(piece.status, status) << range.data();
        EXPECT_EQ(piece.body, whole.body.mid(first, length)) << range.data();
    }
    EXPECT_EQ(fetch("bytes=-10").headers.value("content-range"),
              QString("bytes %1-%2/%3").arg(size - 10).arg(size - 1).arg(size).toUtf8());
}

} // namespace
} // namespace marvolt::backend
