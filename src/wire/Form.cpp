/*
 * Keeps form fields in an ordered list, encodes them for a request and reads them back. Encoding
 * picks multipart when a field carries a file name, while decoding picks its reader by the content
 * type. Both readers keep duplicate names and drop malformed input without reporting it.
 */
#include "wire/Form.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace marvolt {
namespace {

QString firstMatch(const QString& pattern, const QByteArray& text) {
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(QString::fromUtf8(text))
        .captured(1);
}

// Plus signs must become spaces before the percent codes are decoded, or a real plus would be
// lost: "a+b%2Bc" gives "a b+c".
QByteArray unescaped(QByteArray text) {
    return QByteArray::fromPercentEncoding(text.replace('+', ' '));
}

} // namespace

Form::Form(std::initializer_list<std::pair<QString, QString>> fields) {
    for (const auto& [name, value] : fields) add(name, value);
}

Form& Form::add(const QString& name, const QString& value) {
    fields_.push_back({name, value.toUtf8()});
    return *this;
}

Form& Form::addFile(const QString& name, const QByteArray& content, const QString& fileName,
                    const QByteArray& contentType) {
    fields_.push_back({name, content, fileName, contentType});
    return *this;
}

bool Form::has(const QString& name) const {
    return std::ranges::find(fields_, name, &Field::name) != fields_.end();
}

// Among duplicate names the first field wins. An empty result can also mean a field without
// content, which `has` tells apart.
QByteArray Form::bytes(const QString& name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? QByteArray() : found->content;
}

QStringList Form::names() const {
    QStringList names;
    for (const Field& field : fields_) names.append(field.name);
    return names;
}

Form::Encoded Form::encode() const {
    // A file is known by its file name alone, so `addFile` with an empty one yields a plain field,
    // sent without its content type.
    const bool hasFile =
        std::ranges::any_of(fields_, [](const Field& field) { return !field.fileName.isEmpty(); });
    return hasFile ? multipart() : urlEncoded();
}

Form::Encoded Form::urlEncoded() const {
    QByteArrayList pairs;
    for (const Field& field : fields_)
        pairs.append(field.name.toUtf8().toPercentEncoding() + '=' + field.content.toPercentEncoding());
    return {"application/x-www-form-urlencoded", pairs.join('&')};
}

Form::Encoded Form::multipart() const {
    // No content can hold its own digest, so this boundary cannot occur inside a field.
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const Field& field : fields_) digest.addData(field.content);
    const QByteArray boundary = digest.result().toHex().left(40);

    QByteArray body;
    for (const Field& field : fields_) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field.name.toUtf8() + '"';
        if (!field.fileName.isEmpty())
            body += "; filename=\"" + field.fileName.toUtf8() + "\"\r\nContent-Type: " + field.contentType;
        body += "\r\n\r\n" + field.content + "\r\n";
    }
    return {"multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n"};
}

Form Form::decode(const QByteArray& contentType, const QByteArray& body) {
    Form form;
    if (contentType.startsWith("multipart/form-data"))
        form.readMultipart(firstMatch(R"(boundary="?([^";]+))", contentType).toUtf8(), body);
    else
        form.readUrlEncoded(body);
    return form;
}

void Form::readUrlEncoded(const QByteArray& body) {
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // A pair with no "=" or no name is skipped, but "a=" is kept with empty content. Only the
        // first "=" splits: "a=b=c" gives "a" the content "b=c".
        if (equals > 0) fields_.push_back({unescaped(pair.left(equals)), unescaped(pair.mid(equals + 1))});
    }
}

void Form::readMultipart(const QByteArray& boundary, const QByteArray& body) {
    const QByteArray delimiter = "\r\n--" + boundary;
    // The body may open with its first delimiter, so a line break is put before it to let one
    // pattern find every delimiter.
    const QByteArray text = "\r\n" + body;
    qsizetype begin = text.indexOf(delimiter);
    while (begin >= 0) {
        begin += delimiter.size();
        const qsizetype end = text.indexOf(delimiter, begin);
        const qsizetype blankLine = text.indexOf("\r\n\r\n", begin);
        // No delimiter follows the closing one, so a complete body ends here. A part lacking its
        // own blank line also stops the reading, and earlier fields stay. Empty content passes, as
        // `blankLine + 4` then equals `end`.
        if (end < 0 || blankLine < 0 || blankLine + 4 > end) return;

        const QByteArray headers = text.sliced(begin, blankLine - begin);
        // The word boundary keeps this pattern from matching inside "filename=".
        fields_.push_back({firstMatch(R"(\bname="([^"]*))", headers),
                           text.sliced(blankLine + 4, end - blankLine - 4),
                           firstMatch(R"(filename="([^"]*))", headers),
                           firstMatch(R"(content-type:\s*(\S+))", headers).toUtf8()});
        begin = end;
    }
}

} // namespace marvolt
