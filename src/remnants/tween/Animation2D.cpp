/*
 * Plays animations on reused controllers. DoAnimate takes one from the pool, or makes one when the
 * pool is empty, and lists it as active. When it ends, its callback returns it to the pool, as
 * StopAndRemoveAllAnimations does early.
 */
#include "remnants/tween/Animation2D.h"

#include "engine/Files.h"
#include "shell/App.h"

namespace marvolt::remnants::Zelkar {

Animation2D::Animation2D(App& app) : clock_(app.clock) {}

void Animation2D::CacheAnimation2D(int size) {
    // The first call settles the size: after a call with 10, one with 30 adds nothing.
    CheckIfTweenControllerInitated_IfNotThenInitiate(std::min(size, 30));
}

void Animation2D::DoAnimate(const Animation& animation) {
    ActivateTweenController(*activeAnimationsTweens.emplace_back(&GetFromPool()), animation);
}

void Animation2D::StopAndRemoveAllAnimations(const SceneObject& transform) {
    // Walks a copy, because DeactivateAndAddToPool erases from the active list.
    for (TweenController* controller : std::vector(activeAnimationsTweens)) {
        if (controller->objTransform == &transform) DeactivateAndAddToPool(*controller);
    }
}

std::optional<ZelkarAnimationCurve>
Animation2D::GetZelkarAnimationCurveOfName(const QString& nameOfAnimation) const {
    const auto found = predefinedCurves.find(nameOfAnimation);
    return found == predefinedCurves.end() ? std::nullopt : std::optional(found->second);
}

void Animation2D::CheckIfTweenControllerInitated_IfNotThenInitiate(int size) {
    if (std::exchange(tweenControllerPoolInitiated, true)) return;
    for (int i = 0; i < size; ++i) DeactivateAndAddToPool(CreateNew());
    Init();
}

TweenController& Animation2D::CreateNew() {
    // Adding at the end of a deque leaves earlier elements where they are, so the raw pointers in
    // the pool and the active list stay valid.
    TweenController& made =
        controllers_.emplace_back(clock_, [this](TweenController& done) { DeactivateAndAddToPool(done); });
    made.setObjectName("TweenController_" + QString::number(++Counter));
    return made;
}

TweenController& Animation2D::GetFromPool() {
    if (pool.empty()) return CreateNew();
    TweenController& first = *pool.front();
    pool.pop_front();
    return first;
}

void Animation2D::DeactivateAndAddToPool(TweenController& controller) {
    // A controller listed twice could be handed to two animations at once.
    if (std::ranges::count(pool, &controller) > 0) return;
    controller.stopAllRoutines();
    pool.push_back(&controller);
    std::erase(activeAnimationsTweens, &controller);
}

void Animation2D::ActivateTweenController(TweenController& controller, const Animation& animation) {
    // Assigns the Animation part alone, so the controller keeps its clock and callback.
    static_cast<Animation&>(controller) = animation;
    controller.InitAnimation();
}

/// The curve files have no format yet, so they are read and nothing of them is kept.
void Animation2D::Init() {
    for (const QFileInfo& file : QDir(":/data/remnants/ZelkarData/AnimationData").entryInfoList(QDir::Files))
        readFile(file.filePath());
}

} // namespace marvolt::remnants::Zelkar
