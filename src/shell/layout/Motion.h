// Components that keep an object moving for as long as they live.
#pragma once

#include "engine/Space.h"
#include "engine/Widgets.h"

namespace marvolt {

/// Pops an object in from nothing each time that it is shown.
class OnOffAnimation : public Behaviour {
public:
    OnOffAnimation(Clock& clock, Node& object, double ScaleFactor = 1);
};

/// Turns an object about its y axis, 100 degrees a second.
class Rotate : public Owner {
public:
    Rotate(Clock& clock, Transform& object);
};

/// Turns an object about its z axis.
class RotateObj : public Owner {
public:
    RotateObj(Clock& clock, Transform& object);

    /// Degrees a second.
    float _Speed = 1;
};

} // namespace marvolt
