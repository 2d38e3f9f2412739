/*
 * Decides from the bytes received so far whether a request's head is still incomplete, is to be
 * refused, or is whole, and then where its body begins and how long it is. readRequestHead leans
 * on the small predicates above it: the request line is judged as early as its bytes allow, the
 * fields only once the blank line has come. Nothing is kept between calls, so each call reads
 * again from the first byte.
 */
#include "backend/RequestHead.h"

#include "backend/core/Router.h"

#include <QList>

namespace marvolt::backend {
namespace {

/// More digits than a length can have that fits in 64 bits.
constexpr qsizetype longestLength = 18;

constexpr auto unreadable = "The request could not be read.";

/// The characters of a method or a field's name.
bool isTokenChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

// The test for emptiness is needed because all_of is true of an empty range.
bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, isTokenChar);
}

bool isDigits(QByteArrayView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Whether `line` can begin a request line, as far as it has come; a lone line break cannot end one.
bool beginsRequestLine(QByteArrayView line) {
    const qsizetype space = line.indexOf(' ');
    const qsizetype carriageReturn = line.indexOf('\r');
    // An empty line passes, since more may come. "GE" and "GET /\r" pass too, the latter because
    // its "\n" may be next; " GET" fails, as its method would be empty.
    return std::ranges::all_of(space < 0 ? line : line.first(space), isTokenChar) && space != 0 &&
           !line.contains('\n') && (carriageReturn < 0 || carriageReturn == line.size() - 1);
}

bool isRequestLine(QByteArrayView line) {
    // Splits at every single space and keeps empty parts, so "GET  / HTTP/1.1" with two spaces
    // gives four parts and is refused.
    const QList<QByteArrayView> parts = [line] {
        QList<QByteArrayView> found;
        for (qsizetype from = 0;;) {
            const qsizetype space = line.indexOf(' ', from);
            found.append(line.sliced(from, (space < 0 ? line.size() : space) - from));
            if (space < 0) return found;
            from = space + 1;
        }
    }();
    if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty()) return false;
    // Bytes above 127 fail whether char is signed or not: they are then either negative or too
    // large.
    const bool visible = std::ranges::all_of(parts[1], [](char c) { return c > ' ' && c < 127; });
    return visible && (parts[2] == "HTTP/1.1" || parts[2] == "HTTP/1.0");
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t')) text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t')) text.chop(1);
    return text;
}

RequestHead refused(const QString& message) {
    return {.refusal = message};
}

} // namespace

std::optional<RequestHead> readRequestHead(const QByteArray& bytes) {
    // A client may end its last request with a line break too many.
    qsizetype start = 0;
    while (bytes.sliced(start).startsWith("\r\n")) start += 2;
    const qsizetype lineEnd = bytes.indexOf("\r\n", start);
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n", start);
    if (lineEnd < 0 && !beginsRequestLine(QByteArrayView(bytes).sliced(start))) return refused(unreadable);
    if (headEnd < 0 && bytes.size() - start > longestRequestHead)
        return refused("The request's head is too long.");
    if (lineEnd >= 0 && !isRequestLine(QByteArrayView(bytes).sliced(start, lineEnd - start)))
        return refused("The request line could not be read.");
    if (headEnd < 0) return std::nullopt;

    // The 4 skips the "\r\n\r\n" that ends the head. Without a length or a coding the body counts
    // as empty.
    RequestHead head{.bodyStart = headEnd + 4, .bodyLength = 0};
    int lengths = 0, codings = 0;
    QByteArrayView coding;
    // The bound takes in the line break at headEnd, which ends the last field, so the search for
    // `end` always finds one. With no fields, lineEnd equals headEnd and the loop does not run.
    for (qsizetype from = lineEnd + 2; from < headEnd + 2;) {
        const qsizetype end = bytes.indexOf("\r\n", from);
        const QByteArrayView line = QByteArrayView(bytes).sliced(from, end - from);
        from = end + 2;
        // A lone line break could end a line for one reader and not for another; so could a folded line.
        const qsizetype colon = line.indexOf(':');
        if (line.contains('\n') || line.contains('\r') || colon < 1 || !isToken(line.first(colon)))
            return refused(unreadable);
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArrayView value = trimmed(line.sliced(colon + 1));
        if (name == "content-length") {
            // A repeated length is refused even when both values agree.
            if (++lengths > 1) return refused("The request gives its length more than once.");
            // The digits are checked first because toLongLong would also take a sign, as in "+5".
            // Eighteen digits stay below the 64-bit limit of about 9.2e18.
            if (!isDigits(value) || value.size() > longestLength)
                return refused("The request's length could not be read.");
            head.bodyLength = value.toLongLong();
        } else if (name == "transfer-encoding") {
            ++codings;
            coding = value;
        }
    }
    // Checked after the loop, so that the order of the two fields does not matter.
    if (codings > 0 && lengths > 0) return refused("The request gives both a length and chunks.");
    if (codings > 1 || (codings == 1 && coding.toByteArray().toLower() != "chunked"))
        return refused("The request's coding is not known.");
    // Without a length, holdsWholeRequest stays false however much is received.
    if (codings == 1) head.bodyLength.reset();
    return head;
}

bool asksToClose(const QByteArray& connectionField) {
    // The field is a list, so "keep-alive, Close" counts as well.
    return std::ranges::any_of(connectionField.split(','), [](const QByteArray& option) {
        return option.trimmed().compare("close", Qt::CaseInsensitive) == 0;
    });
}

QByteArray refusalAnswer(const QString& message) {
    const QByteArray body = jsonResponse(refusal(message)).body;
    // The length is counted in bytes of the finished JSON, not in characters of the message.
    return "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace marvolt::backend
