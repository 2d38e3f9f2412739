// The system's short notice. On the desktop the app's own window draws it.
#pragma once

#include "engine/Model.h"
#include "engine/Owner.h"

#include <QStringList>

namespace marvolt {

class NativeToast : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(NativeToast)
    /// The notices now on screen, oldest first.
    MARVOLT_PROPERTY(QStringList, notices, setNotices, {})

public:
    using Behaviour::Behaviour;

    void show(const QString& text);

    Event<QString> shown;

private:
    Routine keepUp(QString text);
};

} // namespace marvolt
