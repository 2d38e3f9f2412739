// The system's sheet for passing something on to another app.
#pragma once

#include <QImage>

namespace marvolt {

class ShareSheet {
public:
    struct Content {
        QString title;
        QString subject;
        QString text;
        QImage picture = {};
        QString pictureName = {};
    };

    virtual ~ShareSheet() = default;

    virtual void share(const Content& content) = 0;
};

} // namespace marvolt
