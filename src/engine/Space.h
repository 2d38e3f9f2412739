// Places in three dimensions, and the camera and screen through which they are seen.
#pragma once

#include <QSizeF>
#include <QVector3D>

namespace marvolt {

struct Transform {
    QVector3D localPosition;
    QVector3D localScale{1, 1, 1};
    /// Degrees about each axis.
    QVector3D eulerAngles;
};

/// In pixels.
struct ScreenMetrics {
    int width = 540;
    int height = 960;
    /// What a notch or a cut-out leaves of the height.
    int safeHeight = height;

    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
};

/// Orthographic, looking at the origin.
struct Camera {
    /// Half the height of the view, in world units.
    float orthographicSize = 5;

    float pixelsPerUnit(const ScreenMetrics& screen) const {
        return static_cast<float>(screen.height) / (2 * orthographicSize);
    }

    QPointF toScreen(const QVector3D& point, const ScreenMetrics& screen) const {
        return QPointF(screen.width, screen.height) / 2 + point.toPointF() * pixelsPerUnit(screen);
    }
};

} // namespace marvolt
