// What the front reads of a request's head before Qt's parser does: whether the request has come whole, and
// whether it is one that HTTP/1.1 says to refuse, as a head whose body's end two readers could find in
// different places.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace marvolt::backend {

/// Longer heads are refused rather than read in part, since the part not read could give the body's length.
constexpr qsizetype longestRequestHead = 16 * 1024;

struct RequestHead {
    /// Where the body begins in the bytes that the head was read from.
    qsizetype bodyStart = 0;
    /// As Content-Length gives it; none for a chunked body, whose end only its last chunk tells.
    std::optional<qint64> bodyLength;
    /// Set when the request is to be refused: what to tell the client.
    QString refusal;

    bool holdsWholeRequest(qint64 received) const {
        return refusal.isEmpty() && bodyLength && received >= bodyStart + *bodyLength;
    }
};

/// Nothing while the head has not come whole. A head is refused once its request line is known to be bad,
/// however much of the rest is still to come.
std::optional<RequestHead> readRequestHead(const QByteArray& bytes);

/// Whether a head's Connection field asks that the connection end with this answer.
bool asksToClose(const QByteArray& connectionField);

/// A 400 answer with the API's JSON refusal, which tells that the connection ends with it.
QByteArray refusalAnswer(const QString& message);

} // namespace marvolt::backend
