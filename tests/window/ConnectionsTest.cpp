#include "Testing.h"
#include "backend/core/Settings.h"
#include "support/SignUp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

namespace marvolt::testing {
namespace {

qsizetype stillOpen(const std::vector<std::unique_ptr<QTcpSocket>>& sockets) {
    QCoreApplication::processEvents();
    return std::ranges::count_if(
        sockets, [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
}

TEST(Connections, AFloodOfIdleAndSlowConnectionsKeepsNoPlayerOutAndIsClosed) {
    const BackendProgram backend;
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

TEST(Connections, AConnectionThatBroughtALargeBodyEndsWithItsAnswerAndASmallOneStays) {
    const BackendProgram backend;
    const auto ask = [&](const QByteArray& body) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
        EXPECT_TRUE(socket->waitForConnected(5000));
        socket->write("POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                      "application/x-www-form-urlencoded\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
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
    socket.write("POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                 "application/x-www-form-urlencoded\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n");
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

} // namespace
} // namespace marvolt::testing
