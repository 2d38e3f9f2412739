// An HTTP request and its response, as both the app and the backend see them.
#pragma once

#include "wire/Form.h"

#include <QMap>
#include <QUrl>

#include <functional>

namespace marvolt {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    /// Names in lower case.
    QMap<QByteArray, QByteArray> headers = {};
    QByteArray body = {};
    /// A longer response is cut off and counts as failed.
    qint64 sizeLimit = 8 * 1024 * 1024;
    /// Told how much of the response has come, from 0 to 1, when its length is known.
    std::function<void(double)> onProgress = {};

    static HttpRequest get(const QUrl& url) { return {"GET", url}; }

    static HttpRequest post(const QUrl& url, const Form& form) {
        const auto [contentType, body] = form.encode();
        return {"POST", url, {{"content-type", contentType}}, body};
    }

    Form form() const { return Form::decode(headers.value("content-type"), body); }
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    QByteArray body = {};
    QByteArray contentType = {};
    /// What went wrong on the network, if anything.
    QString error = {};
    /// Further headers, names in lower case, for a server to send.
    QMap<QByteArray, QByteArray> headers = {};

    /// Neither a network error nor an HTTP error status.
    bool ok() const { return status >= 200 && status < 300; }
    QString errorText() const { return error.isEmpty() ? "HTTP " + QString::number(status) : error; }
};

} // namespace marvolt
