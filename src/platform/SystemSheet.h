// The sheet on which the desktop stands in for a screen that a phone or an outside service would put up.
#pragma once

#include "engine/Model.h"
#include "engine/Wait.h"

#include <QStringList>

namespace marvolt {

class SystemSheet : public QObject {
    Q_OBJECT
    MARVOLT_MODEL(SystemSheet)
    MARVOLT_PROPERTY(bool, visible, setVisible, false)
    MARVOLT_PROPERTY(QString, title, setTitle, {})
    MARVOLT_PROPERTY(QString, badge, setBadge, {})
    MARVOLT_PROPERTY(QString, body, setBody, {})
    MARVOLT_PROPERTY(QStringList, choices, setChoices, {})

public:
    struct Question {
        QString title;
        /// Says plainly that this is not the real thing.
        QString badge;
        QString body;
        /// One word each. The first is the main one, and the back key takes the last.
        QStringList choices;
    };

    /// Gives the choice that was made. A question that is still open is dismissed first.
    Pending<QString> ask(Question question);

    Q_INVOKABLE void choose(const QString& choice);
    Q_INVOKABLE void dismiss();

private:
    std::function<void(QString)> answer_;
    int questionsAsked_ = 0;
};

} // namespace marvolt
