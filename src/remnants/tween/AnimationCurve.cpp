/*
 * Finds the keys on either side of a time and blends between them.
 */
#include "remnants/tween/AnimationCurve.h"

#include <algorithm>

namespace marvolt::remnants::Zelkar {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than time, so span is above zero even where keys share a time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    // The Hermite form, from the two values and the two tangents.
    const Key& before = *std::prev(after);
    const float span = after->time - before.time;
    const float t = (time - before.time) / span;
    // With the default keys, time 0.25 gives 0.15625.
    return before.value + (after->value - before.value) * t * t * (3 - 2 * t) +
           span * t * (1 - t) * (before.outTangent * (1 - t) - after->inTangent * t);
}

} // namespace marvolt::remnants::Zelkar
