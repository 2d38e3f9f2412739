// Draws a loaded picture, smoothly at any size.
#pragma once

#include "engine/Model.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace marvolt {

class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    MARVOLT_PROPERTY(QImage, picture, setPicture, {})
    /// Fills a circle with the picture's middle. Otherwise the whole picture is fitted inside the item.
    MARVOLT_PROPERTY(bool, round, setRound, false)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
};

} // namespace marvolt
