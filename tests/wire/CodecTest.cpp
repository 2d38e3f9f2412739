/*
 * Holds the wire formats to two promises: what is sent comes back unchanged, and what is malformed
 * is refused. Json answers bad text with a missing value but a bad conversion with a JsonError.
 * Form goes through encode and decode, while SocketIoPacket is shown only frames it must reject.
 */
#include "Testing.h"
#include "wire/Form.h"
#include "wire/SocketIoPacket.h"

namespace marvolt {
namespace {

TEST(Json, KeepsOrderAndSurvivesARoundTrip) {
    const QByteArray text = R"({"z":1,"a":[true,null,-2.5,1700000000000],"m":"é \"₹\" \\ \u000a"})";
    const Json json = Json::parse(text);
    EXPECT_EQ(json.compact(), text);
    // Members can be reached by position in document order: z, a, m. Sorted keys would put z at
    // index 2.
    EXPECT_EQ(json.at(2), json["m"]);
    EXPECT_EQ(Json::parse(R"("\ud83c\udfb2\n\/")"), "🎲\n/");
    EXPECT_TRUE(json["none"]["deeper"].at(3).isMissing());
}

TEST(Json, RefusesWhatIsNotJson) {
    // The run of brackets checks that deep nesting is refused instead of exhausting the stack.
    for (const QByteArray& text :
         QByteArrayList{"", "<html>", "{", R"({"a":})", R"({"a":1,})", "[1 2]", R"("cut)", R"("\u12)",
                        R"("\q")", "1e999", "{} x", QByteArray(100'000, '[')})
        EXPECT_TRUE(Json::parse(text).isMissing()) << text.left(20).toStdString();
}

TEST(Json, ReadsStrictlyOrLenientlyAndChecksRanges) {
    EXPECT_EQ(Json("12").asInteger(), 12);
    EXPECT_TRUE(Json("TRUE").asBoolean());
    EXPECT_EQ(Json(12).asText(), "12");
    EXPECT_THROW(Json("12").integer(), JsonError);
    EXPECT_THROW(Json(1.5).integer(), JsonError);
    // A whole number, but too large for 32 bits.
    EXPECT_THROW(Json(1e10).integer(), JsonError);
    EXPECT_THROW(Json(7).integer(1, 6), JsonError);
    EXPECT_THROW(Json("nan").asNumber(), JsonError);
    EXPECT_THROW(Json(nullptr).asText(), JsonError);
}

TEST(Form, KeepsItsOrderAndItsBytesInBothEncodings) {
    Form form{{"z", "a+b &=é"}, {"empty", ""}};
    EXPECT_EQ(form.encode().body, "z=a%2Bb%20%26%3D%C3%A9&empty=");

    // The length is given because the data holds a zero byte, where a plain C string would end.
    const QByteArray file("\r\n--\0\xff", 6);
    // Braces evaluate left to right, so the first element is copied before addFile runs.
    for (const Form& sent :
         {Form(form), form.addFile("pic", file, "pic.png", "image/png").add("last", "1")}) {
        const auto [contentType, body] = sent.encode();
        const Form received = Form::decode(contentType, body);
        EXPECT_EQ(received.names(), sent.names());
        for (const QString& name : sent.names()) EXPECT_EQ(received.bytes(name), sent.bytes(name));
    }
}

TEST(SocketIoPacket, RefusesMalformedFrames) {
    for (const char* frame :
         {"", "9", "4", "42", "42{}", "42[1]", "43[1]", "4399999999999[1]", "42/other,[\"a\"]"})
        EXPECT_FALSE(SocketIoPacket::decode(frame)) << frame;
}

} // namespace
} // namespace marvolt
