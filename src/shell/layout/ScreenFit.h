// Components that fit an object to the screen. Each does its work when it is made.
#pragma once

#include "engine/Owner.h"
#include "engine/Space.h"

namespace marvolt {

/// Zooms the camera until a graphic of this width fills the screen's width.
struct Size {
    Size(float graphicWidth, Camera& camera, const ScreenMetrics& screen);
};

/// Leans a canvas toward matching the width, on a screen at least twice as tall as it is wide.
struct CanvasResize {
    CanvasResize(float& matchWidthOrHeight, const ScreenMetrics& screen);
};

/// How far a rectangle's corners lie from its anchors.
struct RectOffsets {
    QPointF lowerLeft;
    QPointF upperRight;
};

/// Widens a rectangle on a screen with a notch.
struct PaddingScreen {
    PaddingScreen(RectOffsets& offsets, const ScreenMetrics& screen);
};

/// Scales a unit quad to fill the camera's view.
class Resize {
public:
    Resize(Transform& object, const Camera& camera, const ScreenMetrics& screen);
    void Doresize();

private:
    Transform& object_;
    const Camera& camera_;
    const ScreenMetrics& screen_;
};

/// Moves an object that was placed for one aspect ratio to its place for the screen's.
class RepositionX : public Owner {
public:
    RepositionX(Clock& clock, Transform& object, const ScreenMetrics& screen, bool Reposition = false,
                float Reference_Aspect = 1.33333F);
};

} // namespace marvolt
