/*
 * Writes log lines to the logging category and to listeners, and masks JSON replies first.
 */
#include "shell/util/DiagnosticLog.h"

#include "wire/Json.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace marvolt {
namespace {

Q_LOGGING_CATEGORY(category, "marvolt", QtInfoMsg)

Json masked(const Json& json) {
    // Only the parts with a dollar sign are tied to the end of the name: "accessToken" is masked
    // and "tokenCount" is not, but "key" counts anywhere.
    static const QRegularExpression secret("token$|pass|otp$|key|salt|hash|secret|session|app_?id",
                                           QRegularExpression::CaseInsensitiveOption);
    if (json.isArray()) return Json::array(readList(json, masked));
    if (!json.isObject()) return json;

    Json::Object members;
    for (const auto& [key, value] : json.members())
        members.emplace_back(key, key.contains(secret) ? Json("***") : masked(value));
    return Json::object(std::move(members));
}

} // namespace

QString withoutSecrets(const QByteArray& body) {
    const Json json = Json::parse(body);
    // An array at the top level is also reduced to its size.
    return json.isObject() ? masked(json).compact() : '(' + QByteArray::number(body.size()) + " bytes)";
}

void DiagnosticLog::write(const QString& line) const {
    if (!enabled) return;
    qCDebug(category).noquote() << line;
    written.raise(line);
}

void DiagnosticLog::writeReply(const QString& prefix, const QByteArray& body) const {
    // Testing here as well saves parsing and masking a body that would not be written.
    if (enabled) write(prefix + withoutSecrets(body));
}

} // namespace marvolt
