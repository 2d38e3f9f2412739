// A burst that a controller sets off and a view draws.
#pragma once

#include "engine/Widgets.h"

namespace marvolt {

class ParticleEffect : public Node {
    Q_OBJECT
    MARVOLT_MODEL(ParticleEffect)
    MARVOLT_PROPERTY(int, timesPlayed, setTimesPlayed, 0)

public:
    using Node::Node;
    void Play() { setTimesPlayed(timesPlayed() + 1); }
};

} // namespace marvolt
