/*
 * Carries a plugin's calls back to the app and holds the fields of plugin objects. A listener
 * queues each call for the main thread and holds its receiver weakly. A relay puts one lasting
 * receiver in front of a changing one: calls enter `waiting_` and leave it in order while the
 * attached receiver lives.
 */
#include "platform/PluginBridge.h"

#include <QCoreApplication>

namespace marvolt {

void PluginObject::set(const QString& field, const QString& value) {
    // `second` is true only for a new key, so setting a field again keeps its first place in the
    // order.
    if (fields_.insert_or_assign(field, value).second) names_.push_back(field);
}

QString PluginObject::get(const QString& field) const {
    const auto found = fields_.find(field);
    return found == fields_.end() ? QString() : found->second;
}

PluginValue PluginObject::call(const QString& method, const PluginArguments&) {
    throw PluginError(QString("%1 has no method %2").arg(className, method).toStdString());
}

void PluginListener::invoke(const QString& method, PluginArguments arguments) const {
    // The application object lives on the main thread for as long as anything runs, so the call can always be
    // queued there; what it reaches is checked only when it is delivered.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [receiver = receiver_, method, arguments = std::move(arguments)] {
            // The lock keeps the receiver alive until the call returns.
            if (const auto live = receiver.lock()) (*live)(method, arguments);
        },
        Qt::QueuedConnection);
}

PluginRelay::PluginRelay()
    : relay_(std::make_shared<Receiver>(
          [this](const QString& method, const PluginArguments& arguments) { deliver(method, arguments); })) {}

void PluginRelay::attach(std::weak_ptr<Receiver> receiver) {
    current_ = std::move(receiver);
    if (waiting_.empty()) return;
    // Not within the attaching screen's own construction.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [relay = std::weak_ptr(relay_), this] {
            // Only the relay owns `relay_`, so a successful lock shows that `this` still exists.
            if (relay.lock()) deliverWaiting();
        },
        Qt::QueuedConnection);
}

void PluginRelay::deliver(const QString& method, const PluginArguments& arguments) {
    // Queued even when a receiver is live, so that no call overtakes older ones.
    waiting_.emplace_back(method, arguments);
    deliverWaiting();
}

void PluginRelay::deliverWaiting() {
    while (!waiting_.empty()) {
        const auto live = current_.lock();
        if (!live) return;
        const auto [method, arguments] = waiting_.front();
        // Removed before the call, because the receiver may cause another delivery, which must not
        // meet this entry again.
        waiting_.erase(waiting_.begin());
        (*live)(method, arguments);
    }
}

QString textArgument(const PluginArguments& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<QString>(&arguments[index]) : nullptr;
    if (!text) throw PluginError("argument " + std::to_string(index) + " is not text");
    return *text;
}

} // namespace marvolt
