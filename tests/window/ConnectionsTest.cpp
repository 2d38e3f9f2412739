#include "Testing.h"
#include "backend/core/Settings.h"
#include "support/SignUp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <deque>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marvolt::testing {
namespace {

constexpr qint64 megabyte = 1024 * 1024;

/// The head of a sign-in's first request, with a body of that size to follow.
QByteArray signInHead(qint64 bodySize) {
    return "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
           "\r\nContent-Length: " +
           QByteArray::number(bodySize) + "\r\n\r\n";
}

qsizetype stillOpen(const std::vector<std::unique_ptr<QTcpSocket>>& sockets) {
    QCoreApplication::processEvents();
    return std::ranges::count_if(
        sockets, [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
}

/// Asks for what a sign-in asks first, all at once, and gives whether the answer came within `seconds`.
bool answeredWithin(const BackendProgram& backend, int seconds) {
    QElapsedTimer waited;
    waited.start();
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
    if (!socket.waitForConnected(seconds * 1000)) return false;
    socket.write(signInHead(11) + "mobile_no=9");
    QByteArray answer;
    while (!answer.contains("\r\n\r\n{") && waited.elapsed() < seconds * 1000 &&
           socket.waitForReadyRead(static_cast<int>(std::max<qint64>(1, seconds * 1000 - waited.elapsed()))))
        answer += socket.readAll();
    return answer.startsWith("HTTP/1.1 200") && answer.contains("\r\n\r\n{");
}

QTcpSocket* openTo(std::vector<std::unique_ptr<QTcpSocket>>& sockets, const BackendProgram& backend,
                   const QByteArray& first) {
    auto& socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
    socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
    EXPECT_TRUE(socket->waitForConnected(5000));
    socket->write(first);
    socket->flush();
    return socket.get();
}

TEST(Connections, AFloodOfIdleAndSlowConnectionsKeepsNoPlayerOutAndIsClosed) {
    // With fewer open files than the flood, the backend lasts only by closing connections at its limit.
    const BackendProgram backend(768);
    const backend::Settings settings;
    // A thousand that say nothing, and a hundred that begin a request and never end it.
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int opened = 0; opened < 1100; ++opened) {
        auto& socket = flood.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
        ASSERT_TRUE(socket->waitForConnected(5000));
        if (opened >= 1000)
            socket->write("POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99\r\n");
        socket->flush();
    }
    QElapsedTimer settled;
    settled.start();
    while (stillOpen(flood) > settings.mostConnections && settled.elapsed() < 3000) QThread::msleep(50);
    EXPECT_LE(stillOpen(flood), settings.mostConnections);

    const QByteArray developer = R"({"developerMode": true})";
    DrivenApp asha(backend.apiUrl(), DrivenApp::Display::Offscreen, developer);
    DrivenApp bala(backend.apiUrl(), DrivenApp::Display::Offscreen, developer);
    ASSERT_EQ(signUp(asha, backend, "Asha", "9876543210"), "ok");
    ASSERT_EQ(signUp(bala, backend, "Bala", "9876543211"), "ok");
    const QStringList join{"tap Action_Open_Random_Money:PlayWithMoney", "tap Action_Join_Random_Money"};
    ASSERT_EQ(asha.run(join), "ok");
    ASSERT_EQ(bala.run(join), "ok");
    ASSERT_TRUE(asha.shows("token:2:3"));
    ASSERT_TRUE(bala.shows("token:0:0"));
    ASSERT_EQ(bala.run({"key back", "tap Action_Exit_Yes"}), "ok");
    ASSERT_EQ(asha.run({"see You are a winner of 40 credits"}), "ok");
    std::printf("Of the flood, %lld of 1100 are open while the two finish a game.\n",
                static_cast<long long>(stillOpen(flood)));

    const QDeadlineTimer deadline(std::chrono::seconds(
        static_cast<int>(std::max(settings.idleConnection, settings.requestDeadline)) + 15));
    QElapsedTimer waited;
    waited.start();
    while (stillOpen(flood) > 0 && !deadline.hasExpired()) QThread::msleep(100);
    EXPECT_EQ(stillOpen(flood), 0);
    std::printf("The rest were closed %.1f s after the game.\n",
                static_cast<double>(waited.elapsed()) / 1000);
    EXPECT_THAT(asha.quit(), ::testing::IsEmpty());
    EXPECT_THAT(bala.quit(), ::testing::IsEmpty());
}

TEST(Connections, AFloodThatReconnectsAndSlowBodiesKeepNoWholeRequestWaiting) {
    const BackendProgram backend;
    const backend::Settings settings;
    // Bodies that never end hold every place...
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    for (int opened = 0; opened < settings.mostConnections; ++opened)
        openTo(slow, backend, "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99\r\n\r\nm");
    // ...while more connect, about fourteen hundred a second, each with one byte.
    std::atomic<bool> done = false;
    std::thread flood([&done, port = backend.port] {
        std::deque<int> open;
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<quint16>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        while (!done) {
            const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
            if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                (void)!write(descriptor, "P", 1);
            open.push_back(descriptor);
            if (open.size() > 400) {
                close(open.front());
                open.pop_front();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(700));
        }
        for (const int descriptor : open) close(descriptor);
    });
    QThread::msleep(500);
    int answered = 0;
    for (int asked = 0; asked < 20; ++asked) answered += answeredWithin(backend, 5) ? 1 : 0;
    done = true;
    flood.join();
    EXPECT_EQ(answered, 20);
}

/// `count` connections that each send a byte every 2 s and connect anew as soon as they are cut, until
/// `done`; each cut is counted.
void drip(int port, int count, const std::atomic<bool>& done, std::atomic<long>& cuts) {
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<quint16>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const auto open = [&address](pollfd& one) {
        one = {.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0), .events = POLLIN};
        (void)!connect(one.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    };
    std::vector<pollfd> links(static_cast<std::size_t>(count));
    std::ranges::for_each(links, open);
    QElapsedTimer sinceDrip;
    sinceDrip.start();
    while (!done) {
        poll(links.data(), links.size(), 50);
        for (pollfd& one : links) {
            char bytes[256];
            if (one.revents == 0 || recv(one.fd, bytes, sizeof bytes, 0) > 0 || errno == EAGAIN) continue;
            close(one.fd);
            ++cuts;
            open(one);
        }
        if (sinceDrip.elapsed() < 2000) continue;
        sinceDrip.restart();
        for (const pollfd& one : links) (void)!send(one.fd, "P", 1, MSG_NOSIGNAL);
    }
    for (const pollfd& one : links) close(one.fd);
}

TEST(Connections, ADripThatReconnectsAsFastAsItIsCutKeepsNoRequestWaitingAndLeavesNoMemoryBehind) {
    // What a sanitizer keeps of freed memory is not what the backend holds.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:" + sanitizer);
    const BackendProgram backend;
    qputenv("ASAN_OPTIONS", sanitizer);
    const double before = backend.megabytes();
    // Three hundred, more than the backend keeps, so that each new one makes another make way.
    std::atomic<bool> done = false;
    std::atomic<long> cuts = 0;
    std::vector<std::thread> flood;
    for (int part = 0; part < 3; ++part)
        flood.emplace_back(drip, backend.port, 100, std::cref(done), std::ref(cuts));
    // A second for each in a build without sanitizers, as tools/stress-backend drip shows; twice that here.
    int answered = 0;
    const int asked = 20;
    for (int second = 0; second < asked; ++second) {
        QElapsedTimer took;
        took.start();
        answered += answeredWithin(backend, 2) ? 1 : 0;
        QThread::msleep(static_cast<unsigned long>(std::max<qint64>(0, 1000 - took.elapsed())));
    }
    const double during = backend.megabytes();
    done = true;
    for (std::thread& part : flood) part.join();
    std::printf("The flood was cut %ld times; the backend went from %.0f to %.0f MB.\n", cuts.load(), before,
                during);
    EXPECT_EQ(answered, asked);
    EXPECT_GT(cuts, 10'000) << "the flood was not cut as fast as it came";
    EXPECT_LT(during - before, 40);
}

TEST(Connections, WebSocketsStayBelowTheOpenFilesAndPlainRequestsAreAnswered) {
    const int openFiles = 512;
    const BackendProgram backend(openFiles);
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int opened = 0; opened < openFiles + 100; ++opened) {
        openTo(held, backend,
               "GET /rooms HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }
    QThread::msleep(500);
    QCoreApplication::processEvents();
    const auto upgraded = std::ranges::count_if(held, [](const auto& socket) {
        socket->waitForReadyRead(10);
        return socket->peek(12) == "HTTP/1.1 101";
    });
    EXPECT_GT(upgraded, 0);
    EXPECT_LT(upgraded, openFiles - backend::Settings().mostConnections);
    EXPECT_TRUE(answeredWithin(backend, 5));
}

/// A link to the room relay over a plain socket, which reads only when told to.
class RawRelayLink {
public:
    explicit RawRelayLink(const BackendProgram& backend) : link_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int small = 4096;
        setsockopt(link_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const timeval patience{.tv_sec = 5, .tv_usec = 0};
        setsockopt(link_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<quint16>(backend.port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(link_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_TRUE(send("GET /rooms HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: "
                         "Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: "
                         "13\r\n\r\n"));
        QThread::msleep(200);
    }
    ~RawRelayLink() { ::close(link_); }
    RawRelayLink(const RawRelayLink&) = delete;

    /// Says who it is and opens a room of its own, in which its calls come back to it.
    void openRoom() {
        EXPECT_TRUE(sendFrame(R"(["hello",{"userId":"reader"}])"));
        EXPECT_TRUE(sendFrame(R"(["create",{"name":"den","options":{"maxPlayers":2,"emptyRoomTtl":0,)"
                              R"("properties":{},"lobbyProperties":[]},"player":{"actor":0,"userId":"",)"
                              R"("nickname":"r","properties":{}}}])"));
    }

    /// As a masked text frame. False once the backend has let the link go.
    bool sendFrame(const QByteArray& text) {
        QByteArray frame(1, '\x81');
        if (text.size() < 126) {
            frame += static_cast<char>(0x80 | text.size());
        } else {
            frame += '\xfe';
            frame += static_cast<char>(text.size() >> 8);
            frame += static_cast<char>(text.size() & 0xff);
        }
        return send(frame + QByteArray(4, '\0') + text); // A mask of zeros leaves the text as it is.
    }

    /// Reads what comes until `done`, and gives how many times `mark` was in it, or -1 once the backend has
    /// let the link go.
    int readUntil(const std::atomic<bool>& done, const QByteArray& mark) const {
        const timeval patience{.tv_sec = 0, .tv_usec = 100'000};
        setsockopt(link_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        QByteArray read;
        int marks = 0;
        while (!done) {
            char bytes[65536];
            const ssize_t now = ::recv(link_, bytes, sizeof bytes, 0);
            if (now == 0 || (now < 0 && errno != EAGAIN)) return -1;
            if (now < 0) continue;
            read += QByteArray(bytes, now);
            marks += static_cast<int>(read.count(mark));
            read = read.right(mark.size() - 1);
        }
        return marks;
    }

private:
    bool send(const QByteArray& bytes) const {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t now = ::send(link_, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (now <= 0) return false;
            sent += now;
        }
        return true;
    }

    const int link_;
};

/// A call of 15 kB that the relay sends back to its caller.
const QByteArray echoedCall =
    R"(["call",{"object":1001,"name":"n","echo":true,"argument":")" + QByteArray(15'000, 'x') + R"("}])";

TEST(Connections, ARelayClientThatReadsNothingIsLetGoBeforeTheBackendHoldsMuchForIt) {
    // What a sanitizer keeps of freed memory is not what the backend holds.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:" + sanitizer);
    const BackendProgram backend;
    qputenv("ASAN_OPTIONS", sanitizer);
    RawRelayLink link(backend);
    const double before = backend.megabytes();
    link.openRoom();
    // Each call comes back to its sender, who reads none of it: 90 MB, if the relay took it all.
    int made = 0;
    while (made < 6000 && link.sendFrame(echoedCall)) ++made;
    QThread::msleep(1000);
    const double after = backend.megabytes();
    EXPECT_LT(made, 6000) << "the relay kept the link";
    EXPECT_LT(after - before, 40) << before << " MB before, " << after << " MB after";
    EXPECT_TRUE(answeredWithin(backend, 5));
}

TEST(Connections, ARelayClientThatReadsAllIsKeptThroughABurstLargerThanWhatMayBeLeftUnread) {
    const BackendProgram backend;
    RawRelayLink link(backend);
    link.openRoom();
    std::atomic<bool> done = false;
    int echoes = 0;
    std::thread reader([&] { echoes = link.readUntil(done, R"(["call",)"); });
    // 9 MB of calls that come back to their sender, at once.
    int made = 0;
    while (made < 600 && link.sendFrame(echoedCall)) ++made;
    QThread::msleep(2000);
    done = true;
    reader.join();
    EXPECT_EQ(made, 600);
    EXPECT_EQ(echoes, 600);
}

TEST(Connections, UnfinishedBodiesAreHeldToASizeEachAndAllTogether) {
    const BackendProgram backend;
    const auto body = [](qint64 declared, qint64 sent) {
        return signInHead(declared) + "mobile_no=" + QByteArray(sent, '9');
    };
    // A body larger than any picture that is kept is cut off.
    std::vector<std::unique_ptr<QTcpSocket>> large;
    openTo(large, backend, body(20 * megabyte, 12 * megabyte))->waitForBytesWritten(5000);
    // Six bodies of a large picture's size, each short of its end, are more than all may hold together.
    std::vector<std::unique_ptr<QTcpSocket>> unfinished;
    for (int opened = 0; opened < 6; ++opened)
        openTo(unfinished, backend, body(8 * megabyte, 7 * megabyte))->waitForBytesWritten(5000);
    QElapsedTimer waited;
    waited.start();
    while (stillOpen(unfinished) > 2 && waited.elapsed() < 5000) QThread::msleep(50);
    EXPECT_EQ(stillOpen(large), 0);
    EXPECT_LE(stillOpen(unfinished), 2);
    EXPECT_GE(stillOpen(unfinished), 1);
    EXPECT_TRUE(answeredWithin(backend, 5));
}

TEST(Connections, AConnectionThatBroughtALargeBodyEndsWithItsAnswerAndASmallOneStays) {
    const BackendProgram backend;
    const auto ask = [&](const QByteArray& body) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
        EXPECT_TRUE(socket->waitForConnected(5000));
        socket->write(signInHead(body.size()) + body);
        QByteArray answer;
        while (!answer.contains("\r\n\r\n{") && socket->waitForReadyRead(5000)) answer += socket->readAll();
        socket->waitForDisconnected(1000);
        return std::pair(answer, socket->state() == QAbstractSocket::ConnectedState);
    };
    // The server keeps a request's body for as long as the connection lasts.
    const auto [large, largeStays] = ask("mobile_no=" + QByteArray(2'000'000, '9'));
    EXPECT_TRUE(large.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(large.contains("Connection: close"));
    EXPECT_FALSE(largeStays);
    const auto [small, smallStays] = ask("mobile_no=9");
    EXPECT_TRUE(small.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(smallStays);
}

TEST(Connections, AnUploadAtAPhonesSlowestRateOutlastsTheDeadlineOfAShortRequest) {
    const BackendProgram backend;
    const backend::Settings settings;
    // A little faster than the slowest rate, and for longer than a short request may take.
    const int seconds = static_cast<int>(settings.requestDeadline) + 3;
    const qint64 perHalfSecond = settings.slowestUpload * 5 / 8;
    const QByteArray body = "mobile_no=" + QByteArray(perHalfSecond * seconds * 2, '9');
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(signInHead(body.size()));
    for (qint64 sent = 0; sent < body.size() && socket.state() == QAbstractSocket::ConnectedState;
         sent += perHalfSecond) {
        socket.write(body.mid(sent, perHalfSecond));
        socket.waitForBytesWritten(1000);
        QThread::msleep(500);
    }
    QByteArray answer;
    while (!answer.contains("\r\n\r\n{") && socket.waitForReadyRead(5000)) answer += socket.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(100).toStdString();
}

/// Whether the backend still holds the connection once `seconds` have passed on `clock`.
bool openAt(QTcpSocket& socket, const QElapsedTimer& clock, double seconds) {
    while (static_cast<double>(clock.elapsed()) / 1000 < seconds) QThread::msleep(50);
    socket.waitForReadyRead(100);
    return socket.state() == QAbstractSocket::ConnectedState;
}

TEST(Connections, ASilentConnectionGoesAtItsFirstDeadlineAndAnAnsweredOneOnlyOnceItHasIdledItsOwn) {
    const BackendProgram backend;
    const backend::Settings settings;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    QTcpSocket& silent = *openTo(sockets, backend, "");
    QTcpSocket& answered = *openTo(sockets, backend, signInHead(11) + "mobile_no=9");
    QByteArray answer;
    while (!answer.contains("\r\n\r\n{") && answered.waitForReadyRead(5000)) answer += answered.readAll();
    ASSERT_TRUE(answer.startsWith("HTTP/1.1 200"));
    QElapsedTimer since;
    since.start();
    // The backend looks at its connections once a second.
    EXPECT_TRUE(openAt(silent, since, settings.firstByteDeadline - 1.5));
    EXPECT_FALSE(openAt(silent, since, settings.firstByteDeadline + 2.5));
    EXPECT_TRUE(openAt(answered, since, settings.firstByteDeadline + 2.5));
    EXPECT_TRUE(openAt(answered, since, settings.idleConnection - 1.5));
    EXPECT_FALSE(openAt(answered, since, settings.idleConnection + 2.5));
}

TEST(Connections, ARequestAloneMayHoldEightMegabytesAndNoMore) {
    const BackendProgram backend;
    // Short of the limit, a whole request is answered...
    std::vector<std::unique_ptr<QTcpSocket>> within;
    const QByteArray body = "mobile_no=" + QByteArray(8 * megabyte - 64 * 1024, '9');
    QTcpSocket& whole = *openTo(within, backend, signInHead(body.size()) + body);
    QByteArray answer;
    while (!answer.contains("\r\n\r\n{") && whole.waitForReadyRead(10'000)) answer += whole.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.left(100).toStdString();
    // ...and past it, one that holds nothing else up is cut off before it ends.
    std::vector<std::unique_ptr<QTcpSocket>> past;
    QTcpSocket& large =
        *openTo(past, backend, signInHead(12 * megabyte) + "mobile_no=" + QByteArray(9 * megabyte, '9'));
    large.waitForBytesWritten(5000);
    QElapsedTimer waited;
    waited.start();
    while (stillOpen(past) > 0 && waited.elapsed() < 5000) QThread::msleep(50);
    EXPECT_EQ(stillOpen(past), 0);
    EXPECT_FALSE(large.readAll().startsWith("HTTP"));
}

TEST(Connections, PastWhatAllRequestsMayHoldTogetherARequestMakesWayAndNotAnIdleBystander) {
    const BackendProgram backend;
    // The two bystanders are older than every request: one has been answered, the other has said nothing.
    std::vector<std::unique_ptr<QTcpSocket>> bystanders;
    QTcpSocket& answered = *openTo(bystanders, backend, signInHead(11) + "mobile_no=9");
    while (answered.waitForReadyRead(5000) && !answered.readAll().contains("\r\n\r\n{")) {
    }
    openTo(bystanders, backend, "");
    std::vector<std::unique_ptr<QTcpSocket>> requests;
    for (int opened = 0; opened < 3; ++opened)
        openTo(requests, backend, signInHead(8 * megabyte) + QByteArray(7 * megabyte, '9'))
            ->waitForBytesWritten(5000);
    QElapsedTimer waited;
    waited.start();
    while (stillOpen(requests) > 2 && waited.elapsed() < 5000) QThread::msleep(50);
    EXPECT_EQ(stillOpen(requests), 2);
    EXPECT_EQ(stillOpen(bystanders), 2);
}

TEST(Connections, AWebSocketThatClosesGivesBackItsPlace) {
    // The open files leave room for fewer WebSockets than are opened and closed in all.
    const BackendProgram backend(512);
    for (int round = 0; round < 4; ++round) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int opened = 0; opened < 100; ++opened) {
            openTo(sockets, backend,
                   "GET /rooms HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        }
        QElapsedTimer waited;
        waited.start();
        const auto upgraded = [&] {
            return std::ranges::count_if(sockets, [](const auto& socket) {
                socket->waitForReadyRead(1);
                return socket->peek(12) == "HTTP/1.1 101";
            });
        };
        while (upgraded() < 100 && waited.elapsed() < 5000) QThread::msleep(50);
        ASSERT_EQ(upgraded(), 100) << "in round " << round + 1;
        for (const auto& socket : sockets) socket->abort();
        QThread::msleep(500);
    }
}

TEST(Connections, ARequestThatCameWholeWhileTheBackendWasBusyIsNotCutForThoseThatCameAfterIt) {
    const BackendProgram backend;
    const backend::Settings settings;
    // Every place is held by a connection that has been served and has begun another request...
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int opened = 0; opened < settings.mostConnections; ++opened) {
        QTcpSocket& socket = *openTo(held, backend, signInHead(11) + "mobile_no=9");
        while (socket.waitForReadyRead(5000) && !socket.readAll().contains("\r\n\r\n{")) {
        }
        socket.write("POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 99\r\n");
        socket.flush();
    }
    // ...when, while the backend is busy, a whole request comes and then a connection that says nothing. The
    // backend takes both in before it reads either.
    backend.pause();
    std::vector<std::unique_ptr<QTcpSocket>> late;
    QTcpSocket& whole = *openTo(late, backend, signInHead(11) + "mobile_no=9");
    whole.waitForBytesWritten(1000);
    openTo(late, backend, "");
    backend.resume();
    QByteArray answer;
    while (!answer.contains("\r\n\r\n{") && whole.waitForReadyRead(5000)) answer += whole.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << "the whole request made way for a silent one";
}

} // namespace
} // namespace marvolt::testing
