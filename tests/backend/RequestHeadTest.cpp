/*
 * Checks how the start of an HTTP request is read while its bytes are still arriving.
 * readRequestHead() has three outcomes: nothing while the head is incomplete, a result with a
 * refusal text, or a result that can tell from the number of bytes received whether the request is
 * whole. The tests cover refusals of complete heads, the moment at which a decision falls, and the
 * reading of the Connection field.
 */
#include "backend/RequestHead.h"
#include "Testing.h"

namespace marvolt::backend {
namespace {

TEST(RequestHead, AHeadWhoseBodyTwoReadersCouldEndInDifferentPlacesIsRefused) {
    const QByteArray line = "POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // A row is accepted only if its length can be read in one way. Blanks around the value do no
    // harm, but a sign, a list, a second length even if equal, or a length beside chunked coding
    // is refused. So are a blank before the colon, a folded line and a bare line feed, which
    // readers treat differently. The number of twenty nines does not fit into 64 bits.
    const struct {
        QByteArray head;
        bool refused;
    } cases[] = {
        {line + "Content-Length: 11\r\n\r\n", false},
        {line + "Content-Length:11 \r\n\r\n", false},
        {line + "Transfer-Encoding: chunked\r\n\r\n", false},
        {"\r\nGET / HTTP/1.0\r\n\r\n", false},
        {line + "Content-Length: -1\r\n\r\n", true},
        {line + "Content-Length: +5\r\n\r\n", true},
        {line + "Content-Length: eleven\r\n\r\n", true},
        {line + "Content-Length: \r\n\r\n", true},
        {line + "Content-Length: 1 1\r\n\r\n", true},
        {line + "Content-Length: 99999999999999999999\r\n\r\n", true},
        {line + "Content-Length: 11\r\ncontent-length: 11\r\n\r\n", true},
        {line + "Content-Length: 11, 11\r\n\r\n", true},
        {line + "Content-Length: 11\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {line + "Transfer-Encoding: gzip\r\n\r\n", true},
        {line + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {line + "Content-Length : 11\r\n\r\n", true},
        {line + " Content-Length: 11\r\n\r\n", true},
        {line + "Content-Length: 11\nX: y\r\n\r\n", true},
        {"HELLO THERE\r\n\r\n", true},
        {"GET /  HTTP/1.1\r\n\r\n", true},
        {"GET / HTTP/2.0\r\n\r\n", true},
        {"GET / HTTP/1.1 \r\n\r\n", true},
    };
    for (const auto& [head, refused] : cases) {
        const auto read = readRequestHead(head);
        // These heads are all complete, so there must be a result; whether it is a refusal shows
        // only in its text.
        ASSERT_TRUE(read) << head.toStdString();
        EXPECT_EQ(!read->refusal.isEmpty(), refused) << head.toStdString();
    }
}

TEST(RequestHead, TellsWhenTheRequestIsWholeAndRefusesABadStartBeforeTheHeadEnds) {
    const QByteArray head = "POST /api/login HTTP/1.1\r\nContent-Length: 11\r\n\r\n";
    // Only 9 of the 11 body bytes are there, yet the head can be read already. The count given to
    // holdsWholeRequest() includes the head, so 11 bytes after it are enough and 10 are not.
    const auto read = readRequestHead(head + "mobile_no");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->bodyStart, head.size());
    EXPECT_FALSE(read->holdsWholeRequest(head.size() + 10));
    EXPECT_TRUE(read->holdsWholeRequest(head.size() + 11));
    const auto chunked = readRequestHead("POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n");
    ASSERT_TRUE(chunked);
    EXPECT_FALSE(chunked->holdsWholeRequest(1000)) << "only the last chunk tells";
    // The request line has 14 bytes and the two line ends 4, which makes 18; without a length
    // field there is no body to wait for.
    EXPECT_TRUE(readRequestHead("GET / HTTP/1.1\r\n\r\n")->holdsWholeRequest(18));

    // A head still on its way is waited for as long as it can still become one...
    for (const QByteArray& coming :
         QByteArrayList{"P", "PPPP", "POST /api/login HTTP/1.1\r", "POST /api/login HTTP/1.1\r\nContent-Le"})
        EXPECT_FALSE(readRequestHead(coming)) << coming.toStdString();
    // ...and refused once it cannot, or once it is too long to be read whole.
    for (const QByteArray& coming : QByteArrayList{"\x16\x03\x01", "GET /\n", " GET", "HELLO THERE\r\n",
                                                   "GET /" + QByteArray(longestRequestHead, 'a')}) {
        const auto refused = readRequestHead(coming);
        EXPECT_TRUE(refused && !refused->refusal.isEmpty()) << coming.toStdString();
    }
}

TEST(RequestHead, AConnectionFieldAsksToCloseByItsOptionInAnyCase) {
    EXPECT_TRUE(asksToClose("close"));
    // The field is a list separated by commas, whose options are compared whole and without regard
    // to case, so "closed" does not count.
    EXPECT_TRUE(asksToClose("TE, Close"));
    EXPECT_FALSE(asksToClose("keep-alive"));
    EXPECT_FALSE(asksToClose("closed"));
    EXPECT_FALSE(asksToClose(""));
}

} // namespace
} // namespace marvolt::backend
