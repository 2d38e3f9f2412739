// The developers' log. It is printed only with QT_LOGGING_RULES=marvolt.debug=true, and only until the boot
// switches it off.
#pragma once

#include "engine/Event.h"

#include <QString>

namespace marvolt {

/// A reply fit to be shown: members that may be secret are masked, and a body that is no JSON is left out.
QString withoutSecrets(const QByteArray& body);

class DiagnosticLog {
public:
    void write(const QString& line) const;
    /// For what a server sent.
    void writeReply(const QString& prefix, const QByteArray& body) const;

    bool enabled = true;
    Event<QString> written;
};

} // namespace marvolt
