// A tween engine that keeps its controllers in a pool. It is a service of the app, so it outlives scenes.
#pragma once

#include "remnants/tween/TweenController.h"

#include <deque>
#include <map>

namespace marvolt {
class App;
}

namespace marvolt::remnants::Zelkar {

class Animation2D {
public:
    explicit Animation2D(App& app);

    /// Fills the pool, once, with at most 30 controllers.
    void CacheAnimation2D(int size);
    void DoAnimate(const Animation& animation);
    void StopAndRemoveAllAnimations(const SceneObject& transform);
    std::optional<ZelkarAnimationCurve> GetZelkarAnimationCurveOfName(const QString& nameOfAnimation) const;

    std::deque<TweenController*> pool;
    std::vector<TweenController*> activeAnimationsTweens;
    std::map<QString, ZelkarAnimationCurve> predefinedCurves;
    /// How many controllers have been made.
    int Counter = 0;

private:
    void CheckIfTweenControllerInitated_IfNotThenInitiate(int size);
    TweenController& CreateNew();
    TweenController& GetFromPool();
    void DeactivateAndAddToPool(TweenController& controller);
    static void ActivateTweenController(TweenController& controller, const Animation& animation);
    static void Init();

    Clock& clock_;
    std::deque<TweenController> controllers_;
    bool tweenControllerPoolInitiated = false;
};

} // namespace marvolt::remnants::Zelkar
