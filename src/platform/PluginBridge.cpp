#include "platform/PluginBridge.h"

#include <QCoreApplication>

namespace marvolt {

void PluginObject::set(const QString& field, const QString& value) {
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
            if (const auto live = receiver.lock()) (*live)(method, arguments);
        },
        Qt::QueuedConnection);
}

QString textArgument(const PluginArguments& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<QString>(&arguments[index]) : nullptr;
    if (!text) throw PluginError("argument " + std::to_string(index) + " is not text");
    return *text;
}

} // namespace marvolt
