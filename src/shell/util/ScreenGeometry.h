// Questions about the screen.
#pragma once

#include "engine/Space.h"

#include <QRectF>

namespace marvolt::SystemInfoExtension {

inline bool IsNotchDevice(const ScreenMetrics& screen) {
    return screen.safeHeight < screen.height;
}

} // namespace marvolt::SystemInfoExtension

namespace marvolt::Zelkar::UIX {

inline float screenHeight(const ScreenMetrics& screen) {
    return static_cast<float>(screen.height);
}

inline float screenWidth(const ScreenMetrics& screen) {
    return static_cast<float>(screen.width);
}

/// The pixels that a unit quad covers. Any turn about z counts as a quarter turn.
inline QRectF FindRectFromQuad(const Transform& quad, const Camera& camera, const ScreenMetrics& screen) {
    const QSizeF size = QSizeF(quad.localScale.x(), quad.localScale.y()) * camera.pixelsPerUnit(screen);
    QRectF rect({}, quad.eulerAngles.z() == 0 ? size : size.transposed());
    rect.moveCenter(camera.toScreen(quad.localPosition, screen));
    return rect;
}

} // namespace marvolt::Zelkar::UIX
