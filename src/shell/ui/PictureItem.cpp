/*
 * Paints an image into its item, either fitted whole or filling an ellipse, and repaints when the
 * picture or the shape changes. The target is worked out in item units, and the image, resampled
 * to the device pixels it covers, becomes a brush.
 */
#include "shell/ui/PictureItem.h"

#include <QPainter>

namespace marvolt {

PictureItem::PictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &PictureItem::pictureChanged, this, [this] { update(); });
    connect(this, &PictureItem::roundChanged, this, [this] { update(); });
}

void PictureItem::paint(QPainter* painter) {
    if (picture_.isNull()) return;
    QRectF target({}, QSizeF(picture_.size())
                          .scaled(size(), round_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    target.moveCenter(boundingRect().center());

    // Scaling first averages the pixels, which the painter's own scaling does not.
    const QSize pixels = painter->deviceTransform().mapRect(target).size().toSize().expandedTo({1, 1});
    // The brush counts in device pixels, so its transform brings them back to item units: 200
    // pixels over a target 100 wide give a scale of 0.5.
    QBrush brush(picture_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                           .scale(target.width() / pixels.width(), target.height() / pixels.height()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    if (round_)
        painter->drawEllipse(boundingRect());
    else
        painter->drawRect(target);
}

} // namespace marvolt
