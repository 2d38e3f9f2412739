// The fields of a form in the order in which they are sent, and their two encodings.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace marvolt {

class Form {
public:
    struct Field {
        QString name;
        QByteArray content;
        /// Set only for a file.
        QString fileName = {};
        QByteArray contentType = {};
    };

    struct Encoded {
        QByteArray contentType;
        QByteArray body;
    };

    Form() = default;
    Form(std::initializer_list<std::pair<QString, QString>> fields);

    Form& add(const QString& name, const QString& value);
    Form& addFile(const QString& name, const QByteArray& content, const QString& fileName,
                  const QByteArray& contentType);

    bool has(const QString& name) const;
    /// Empty when there is no such field.
    QByteArray bytes(const QString& name) const;
    QString value(const QString& name) const { return QString::fromUtf8(bytes(name)); }
    QStringList names() const;
    const std::vector<Field>& fields() const { return fields_; }

    /// Multipart when the form holds a file, url-encoded otherwise.
    Encoded encode() const;
    /// Reads either encoding, leaving out what makes no sense.
    static Form decode(const QByteArray& contentType, const QByteArray& body);

private:
    Encoded urlEncoded() const;
    Encoded multipart() const;
    void readUrlEncoded(const QByteArray& body);
    void readMultipart(const QByteArray& boundary, const QByteArray& body);

    std::vector<Field> fields_;
};

} // namespace marvolt
