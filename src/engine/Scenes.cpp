/*
 * Keeps a stack of live scenes, built by factories from a table keyed by number. Both kinds of
 * load run through one shared handle, so a later request stops an earlier one, and both end by
 * clearing the stack and pushing the new scene. Additive scenes go on top and are removed by name.
 */
#include "engine/Scenes.h"

#include <QDebug>

#include <algorithm>

namespace marvolt {

void Scenes::add(int number, const QString& name, Factory factory) {
    table_[number] = {name, std::move(factory)};
}

void Scenes::load(int number) {
    restart(loading_, loadSoon(number));
}

void Scenes::loadAsync(int number, std::function<void(double)> onProgress) {
    restart(loading_, loadInSteps(number, std::move(onProgress)));
}

Routine Scenes::loadSoon(int number) {
    // Even a wait of zero lets the caller's step finish before its scene is destroyed.
    co_await realSeconds(0);
    replaceAll(number);
}

Routine Scenes::loadInSteps(int number, std::function<void(double)> onProgress) {
    for (const double progress : {0.0, 0.9}) {
        if (onProgress) onProgress(progress);
        co_await nextFrame();
    }
    replaceAll(number);
}

Routine Scenes::loadAdditive(QString name) {
    co_await nextFrame();
    if (const int number = numberOf(name); table_.contains(number)) push(number);
}

Routine Scenes::unload(QString name) {
    co_await nextFrame();
    if (stack_.empty()) co_return;
    // The search skips the bottom scene, which only a load or a clear removes.
    const auto found = std::ranges::find(stack_.begin() + 1, stack_.end(), numberOf(name), &Live::number);
    if (found == stack_.end()) co_return;
    // Holds the scene past the signal, so the view can let go of it first.
    const auto ending = std::move(found->scene);
    stack_.erase(found);
    Q_EMIT currentChanged();
}

void Scenes::clear() {
    if (stack_.empty()) return;
    leaving.raise();
    // The view lets go of the scenes before they die.
    auto ending = std::exchange(stack_, {});
    Q_EMIT currentChanged();
    while (!ending.empty()) ending.pop_back();
}

Scene* Scenes::current() const {
    return stack_.empty() ? nullptr : stack_.back().scene.get();
}

QString Scenes::activeName() const {
    return stack_.empty() ? QString() : table_.at(activeNumber()).name;
}

int Scenes::numberOf(const QString& name) const {
    const auto found =
        std::ranges::find_if(table_, [&](const auto& entry) { return entry.second.name == name; });
    return found == table_.end() ? -1 : found->first;
}

void Scenes::replaceAll(int number) {
    // An unknown number leaves the present scenes running.
    if (!table_.contains(number)) return qWarning("There is no scene %d.", number);
    clear();
    push(number);
}

void Scenes::push(int number) {
    // The factory runs before the push, so during construction the current scene is still the one
    // below, or null.
    stack_.push_back({number, table_.at(number).factory()});
    Q_EMIT currentChanged();
    current()->begin();
    loaded.raise(number);
}

} // namespace marvolt
