/*
 * Talks to the backend over a raw socket, because an HTTP client would not send the malformed
 * heads that these tests need. The exchange function writes the bytes as given and collects
 * whatever comes back, along with whether the connection was closed. One test sends heads that
 * must be refused, and the other checks when a connection stays open after a good request and when
 * it ends.
 */
#include "Testing.h"
#include "support/Programs.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

#include <sys/socket.h>

namespace marvolt::testing {
namespace {

// The head is left open on purpose: it ends after a complete header line but without the blank
// line, so each case can add headers of its own before finishing it.
const QByteArray login = "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                         "application/x-www-form-urlencoded\r\n";

struct Exchange {
    QByteArray answer;
    /// Whether the backend closed the connection within the time.
    bool closed = false;
};

/// Sends `pieces` one after another, a little apart, and reads until the backend closes or `seconds` pass.
Exchange exchange(const BackendProgram& backend, const QByteArrayList& pieces, bool halfClose = false,
                  int seconds = 3) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(backend.port));
    EXPECT_TRUE(socket.waitForConnected(5000));
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.waitForBytesWritten(1000);
        // The pause makes it likely that the pieces arrive as separate reads rather than joined
        // into one. A single piece needs no pause.
        if (pieces.size() > 1) QThread::msleep(30);
    }
    // This ends only the sending side, so the backend sees the end of the input while its answer
    // can still be read here.
    if (halfClose) ::shutdown(static_cast<int>(socket.socketDescriptor()), SHUT_WR);
    Exchange result;
    QElapsedTimer waited;
    waited.start();
    // A connection that the backend keeps open costs the whole time, 3 seconds by default, since
    // only a close ends the loop early.
    while (waited.elapsed() < seconds * 1000 && socket.state() == QAbstractSocket::ConnectedState) {
        socket.waitForReadyRead(static_cast<int>(seconds * 1000 - waited.elapsed()));
        result.answer += socket.readAll();
    }
    // Picks up bytes that came in together with the close, after the last read in the loop.
    result.answer += socket.readAll();
    result.closed = socket.state() != QAbstractSocket::ConnectedState;
    return result;
}

TEST(RequestHeads, AHeadThatHttpSaysToRefuseIsAnswered400InJsonAndItsConnectionClosed) {
    const BackendProgram backend;
    // The first line break ends the header before it and the second makes the blank line. The form
    // text after them is 11 bytes long, which is the length the good request states.
    const QByteArray body = "\r\n\r\nmobile_no=9";
    const QByteArray good = login + "Content-Length: 11\r\n\r\nmobile_no=9";
    const struct {
        const char* what;
        QByteArrayList pieces;
    } cases[] = {
        {"a negative length", {login + "Content-Length: -1" + body}},
        {"a length in words", {login + "Content-Length: eleven" + body}},
        {"a length too long for any number", {login + "Content-Length: 99999999999999999999" + body}},
        {"two lengths", {login + "Content-Length: 11\r\nContent-Length: 11" + body}},
        {"a length and chunks", {login + "Content-Length: 11\r\nTransfer-Encoding: chunked" + body}},
        {"a bad request line", {"HELLO THERE\r\n\r\n"}},
        {"a bad request line, a byte at a time", {"G", "E", "T", " ", "/", "\n", "\r\n"}},
        {"a bad second head on a kept connection", {good, login + "Content-Length: -1" + body}},
    };
    for (const auto& [what, pieces] : cases) {
        const Exchange refused = exchange(backend, pieces);
        // On the kept connection the good request is answered first, so only the last status line
        // tells about the bad head. With no answer at all the index is -1, which the next line
        // raises to 0 so that the check fails instead of slicing out of range.
        const qsizetype last = refused.answer.lastIndexOf("HTTP/1.1 ");
        EXPECT_TRUE(refused.answer.sliced(std::max<qsizetype>(0, last)).startsWith("HTTP/1.1 400")) << what;
        EXPECT_TRUE(refused.answer.contains("Connection: close")) << what;
        EXPECT_TRUE(refused.answer.endsWith(R"(","data":{}})")) << what;
        EXPECT_TRUE(refused.closed) << what;
    }
    // Whatever it sent after the head is not read as a request of its own.
    const Exchange smuggled =
        exchange(backend, {login + "Content-Length: -1\r\n\r\nGET /api/app_version HTTP/1.1\r\n\r\n"});
    // A second status line would mean that the GET after the refused head had been answered too.
    EXPECT_EQ(smuggled.answer.count("HTTP/1.1 "), 1);
}

TEST(RequestHeads, AConnectionEndsAfterItsAnswerWhenItAsksToOrHasHalfClosed) {
    const BackendProgram backend;
    const QByteArray good = "Content-Length: 11\r\n\r\nmobile_no=9";
    const Exchange kept = exchange(backend, {login + good});
    EXPECT_TRUE(kept.answer.startsWith("HTTP/1.1 200"));
    // HTTP/1.1 keeps connections open unless told otherwise, so this one must still be open when
    // the time runs out.
    EXPECT_FALSE(kept.closed);

    const Exchange asked = exchange(backend, {login + "Connection: close\r\n" + good});
    EXPECT_TRUE(asked.answer.startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(asked.answer.contains("Connection: close"));
    EXPECT_TRUE(asked.closed);

    const Exchange halfClosed = exchange(backend, {login + good}, true);
    EXPECT_TRUE(halfClosed.answer.startsWith("HTTP/1.1 200"));
    // The message about the mobile number shows that the form was read and handled, and that the
    // half-close did not cut the request short.
    EXPECT_TRUE(halfClosed.answer.contains("No account has this mobile number."));
    EXPECT_TRUE(halfClosed.closed);
}

} // namespace
} // namespace marvolt::testing
