// Where text messages and mails go in place of a carrier: one line each in outbox.txt.
#pragma once

#include "engine/Event.h"
#include "engine/Files.h"

#include <QDir>

namespace marvolt::backend {

class Outbox {
public:
    explicit Outbox(const QDir& dataDir) : path_(dataDir.filePath("outbox.txt")) {}

    void sendText(const QString& mobile, const QString& message) {
        deliver("SMS to " + mobile + ": " + message);
    }
    void sendMail(const QString& address, const QString& message) {
        deliver("Mail to " + address + ": " + message);
    }

    Event<QString> delivered;

private:
    void deliver(QString line) {
        // A control character could forge a second line, or work the terminal.
        std::ranges::replace_if(line, [](QChar c) { return !c.isPrint(); }, ' ');
        appendLine(path_, line.toUtf8());
        delivered.raise(line);
    }

    const QString path_;
};

} // namespace marvolt::backend
