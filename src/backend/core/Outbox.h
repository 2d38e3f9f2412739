// Where text messages and mails go in place of a carrier: one line each in outbox.txt, which keeps the
// newest.
#pragma once

#include "engine/Event.h"
#include "engine/Files.h"

#include <QDir>

namespace marvolt::backend {

class Outbox {
public:
    Outbox(const QDir& dataDir, int lines)
        : path_(dataDir.filePath("outbox.txt")),
          kept_(lines),
          lines_(readFile(path_).value_or("").count('\n')) {}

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
        // Old lines go in a batch, so that the file is not rewritten for every message.
        if (++lines_ >= 2 * kept_) dropOldLines();
        delivered.raise(line);
    }

    void dropOldLines() {
        QList<QByteArray> lines = readFile(path_).value_or("").split('\n');
        lines.removeLast();
        if (lines.size() > kept_) lines.remove(0, lines.size() - kept_);
        replaceFile(path_, lines.join('\n') + '\n');
        lines_ = static_cast<int>(lines.size());
    }

    const QString path_;
    const int kept_;
    int lines_;
};

} // namespace marvolt::backend
