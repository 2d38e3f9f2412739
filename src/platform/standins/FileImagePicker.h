// The desktop's image picker. While it is open the window shows a file dialog, which reports back here.
#pragma once

#include "engine/Model.h"
#include "platform/services/ImagePicker.h"

#include <QDir>
#include <QUrl>

namespace marvolt {

class FileImagePicker : public QObject, public ImagePicker {
    Q_OBJECT
    MARVOLT_MODEL(FileImagePicker)
    MARVOLT_PROPERTY(bool, open, setOpen, false)
    MARVOLT_PROPERTY(QString, title, setTitle, {})
    MARVOLT_PROPERTY(QUrl, folder, setFolder, QUrl::fromLocalFile(QDir::homePath()))

public:
    void show(const Request& request) override {
        setTitle(request.title);
        setOpen(true);
    }

    Q_INVOKABLE void choose(const QUrl& file) {
        setOpen(false);
        completed.raise(file.toLocalFile());
    }

    Q_INVOKABLE void cancel() {
        setOpen(false);
        cancelled.raise();
    }
};

} // namespace marvolt
