/*
 * Derives sizes and positions from the screen's measures, in constructors. Resize alone keeps its
 * references, so Doresize() can be called again after the camera or the screen has changed.
 */
#include "shell/layout/ScreenFit.h"

#include "shell/util/ScreenGeometry.h"

namespace marvolt {

Size::Size(float graphicWidth, Camera& camera, const ScreenMetrics& screen) {
    // The orthographic size is half the view's height: a graphic 10 wide at aspect 0.5 needs a
    // height of 20, hence a size of 10.
    camera.orthographicSize = graphicWidth / screen.aspect() * 0.5F;
}

CanvasResize::CanvasResize(float& matchWidthOrHeight, const ScreenMetrics& screen) {
    if (screen.height >= 2 * screen.width) matchWidthOrHeight -= 0.15F;
}

PaddingScreen::PaddingScreen(RectOffsets& offsets, const ScreenMetrics& screen) {
    if (SystemInfoExtension::IsNotchDevice(screen)) offsets = {{-30, 0}, {30, 0}};
}

Resize::Resize(Transform& object, const Camera& camera, const ScreenMetrics& screen)
    : object_(object), camera_(camera), screen_(screen) {
    Doresize();
}

void Resize::Doresize() {
    const float height = 2 * camera_.orthographicSize;
    object_.localScale = {height * screen_.aspect(), height, 1};
}

RepositionX::RepositionX(Clock& clock, Transform& object, const ScreenMetrics& screen, bool Reposition,
                         float Reference_Aspect)
    : Owner(clock) {
    if (!Reposition) return;
    QVector3D place = object.localPosition;
    // An x of 100 placed for 1.33333 becomes about 150 on a screen of aspect 2.
    place.setX(screen.aspect() * (place.x() / Reference_Aspect));
    // Writes the whole position worked out now, y and z included, over whatever is there after the
    // delay.
    after(0.05, [&object, place] { object.localPosition = place; });
}

} // namespace marvolt
