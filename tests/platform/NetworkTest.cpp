/*
 * Checks a socket client and an HTTP client, partly over real local connections and partly in
 * simulated time. One test starts a Node server as a child process, talks to it, has the
 * connection cut and expects the client to come back by itself. Another runs the client on a
 * simulated phone and counts its events while the network is switched off and on. The last one
 * sends requests to a local backend and checks size limits and refused addresses. Coroutines
 * collect the replies into local variables, and a polling helper runs the Qt event loop until a
 * condition holds.
 */
#include "Testing.h"
#include "platform/desktop/DesktopNetwork.h"
#include "support/Phone.h"
#include "support/Programs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace marvolt::testing {
namespace {

using ::testing::ElementsAre;

// The event and payload are taken by value because the coroutine outlives the call that starts it.
// The socket and the answers are references, so both must outlive the routine. A request that gets
// no reply appends nothing.
Routine ask(SocketIoClient& socket, QString event, Json payload, std::vector<Json>& answers) {
    answers.push_back(co_await socket.request(event, payload));
}

bool eventually(const std::function<bool()>& condition) {
    // The deadline runs on real time, and one last check after it lets a condition that came true
    // in the final pass still count.
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

TEST(SocketIoClient, TalksToTheReferenceServerThroughADroppedConnection) {
    Program server;
    server.start("node", {MARVOLT_SOURCE_DIR "/tests/platform/reference-server/server.js"});
    // The first line the server prints is taken as its port, so it must print nothing before it.
    const QString port = server.readLine();
    ASSERT_FALSE(port.isEmpty()) << server.process.readAllStandardError().toStdString();

    RealTimeline timeline;
    Clock clock(timeline);
    DesktopNetwork network;
    Random random(1);
    SocketIoClient socket(timeline, network, random,
                          QUrl("ws://127.0.0.1:" + port + "/socket.io/?EIO=4&transport=websocket"));
    Owner owner(clock);
    std::vector<Json> answers;
    Json heartbeat;
    owner.keep(socket.on("heartbeat", [&](const Json& data) { heartbeat = data; }));
    // This roll is asked for inside the disconnect handler, while there is no link to carry it.
    owner.keep(socket.on("disconnect", [&](const Json&) { owner.start(ask(socket, "roll", {}, answers)); }));

    const Json greeting = Json::object({{"z", "नमस्ते"}, {"a", "[6,3]"}});
    // Asked before connect(), yet its reply must be the first one in the answers, so the request
    // has to wait for the link.
    owner.start(ask(socket, "echo", greeting, answers));
    socket.connect();
    ASSERT_TRUE(eventually([&] { return heartbeat["pongs"] == 2; }));
    const QString firstId = socket.sid();

    socket.emit("cut");
    // Being alive is not enough here, since the old connection may still look alive just after the
    // emit; a changed id proves a new one.
    ASSERT_TRUE(eventually([&] { return socket.isAlive() && socket.sid() != firstId; }));
    owner.start(ask(socket, "roll", {}, answers));
    ASSERT_TRUE(eventually([&] { return answers.size() == 2; }));
    EXPECT_THAT(answers, ElementsAre(greeting, Json::object({{"rolls", 1}})))
        << "the roll made while cut off is lost";
}

TEST(SocketIoClient, NoticesASilentLinkBacksOffAndStaysDownOnceClosed) {
    World world;
    Phone phone(world);
    SocketIoClient& socket = phone.app().socket;
    Owner owner(phone.app().clock);
    QStringList events;
    for (const char* name : {"connect", "disconnect", "connect_error"})
        owner.keep(socket.on(name, [&events, name](const Json&) { events << name; }));

    socket.connect();
    world.advance(300);
    EXPECT_THAT(events, ElementsAre("connect"));

    phone.network.online = false;
    world.advance(20.1);
    EXPECT_EQ(events.count("disconnect"), 1);
    world.advance(100);
    // Between 15 and 44 failures in about 100 seconds means a mean gap of roughly 2 to 7 seconds
    // between tries.
    EXPECT_THAT(events.count("connect_error"), ::testing::AllOf(::testing::Gt(14), ::testing::Lt(45)));

    phone.network.online = true;
    EXPECT_TRUE(world.advanceUntil([&] { return socket.isAlive(); }, 8));
    // Cleared before close(), so even a disconnect event raised by the closing itself would fail
    // the test.
    events.clear();
    socket.close();
    world.advance(60);
    EXPECT_TRUE(events.isEmpty());
}

TEST(DesktopNetwork, RefusesPlainRemoteAddressesAndOversizedBodies) {
    const BackendProgram backend;
    replaceFile(backend.folder.filePath("media/big"), QByteArray(3'000'000, 'x'));
    RealTimeline timeline;
    Clock clock(timeline);
    DesktopNetwork network;
    Owner owner(clock);

    // The inner coroutine captures nothing and gets what it needs as parameters, which live in its
    // own frame. If no response arrives in time, value() throws and the test fails.
    const auto fetch = [&](const HttpRequest& request) {
        std::optional<HttpResponse> response;
        constexpr auto store = [](Pending<HttpResponse> pending,
                                  std::optional<HttpResponse>& into) -> Routine { into = co_await pending; };
        owner.start(store(network.send(request), response));
        eventually([&] { return response.has_value(); });
        return response.value();
    };
    const QUrl big = QUrl(backend.apiUrl()).resolved(QUrl("/media/big"));
    EXPECT_EQ(fetch({.url = big}).body.size(), 3'000'000);
    EXPECT_EQ(fetch({.url = big, .sizeLimit = 1000}).status, 0);
    // The encoded slash keeps QUrl from folding the two dots away, so the path reaches the server
    // as written.
    EXPECT_EQ(fetch({.url = big.resolved(QUrl("..%2Fmarvolt.sqlite"))}).status, 404);
    EXPECT_EQ(
        fetch({"POST", QUrl(backend.apiUrl()), {{"content-type", "text/plain"}}, QByteArray(40'000'000, 'x')})
            .status,
        0);
    for (const char* address : {"http://example.invalid/", "file:///etc/passwd"})
        EXPECT_EQ(fetch({.url = QUrl(address)}).error, "The address is not allowed");
    EXPECT_TRUE(fetch({.url = QUrl(backend.apiUrl())}).ok());
}

} // namespace
} // namespace marvolt::testing
