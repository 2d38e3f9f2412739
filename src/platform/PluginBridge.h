// The way to a phone's plugins: objects made by class name, with text fields and methods, and listeners of
// the app's own that a plugin calls back. A plugin may call back from any thread; the listener delivers the
// call on the main loop, where everything of the app runs.
#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace marvolt {

class PluginObject;
class PluginListener;

using PluginValue = std::variant<std::monostate, QString, int, bool, std::shared_ptr<PluginObject>,
                                 std::shared_ptr<PluginListener>>;
using PluginArguments = std::vector<PluginValue>;

/// A class, method or argument that the plugin does not have, or a call that it refused.
struct PluginError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One object of a plugin's class.
class PluginObject {
public:
    explicit PluginObject(QString className) : className(std::move(className)) {}
    virtual ~PluginObject() = default;

    void set(const QString& field, const QString& value);
    QString get(const QString& field) const;
    /// In the order in which they were first set.
    const std::vector<QString>& fieldNames() const { return names_; }

    virtual PluginValue call(const QString& method, const PluginArguments& arguments);

    const QString className;

private:
    std::map<QString, QString> fields_;
    std::vector<QString> names_;
};

/// The app's implementation of one of a plugin's listener interfaces.
class PluginListener {
public:
    using Receiver = std::function<void(const QString& method, const PluginArguments& arguments)>;

    /// The receiver belongs to the app; once it is gone, calls are dropped.
    PluginListener(QString interfaceName, std::weak_ptr<Receiver> receiver)
        : interfaceName(std::move(interfaceName)), receiver_(std::move(receiver)) {}

    /// From any thread. The receiver gets the call later, on the main loop.
    void invoke(const QString& method, PluginArguments arguments) const;

    const QString interfaceName;

private:
    std::weak_ptr<Receiver> receiver_;
};

/// A receiver for the app's whole run, for the results of something that a screen started and that may end
/// after the screen has been rebuilt: each call goes to the receiver attached last. A call that finds none
/// waits for the next one.
class PluginRelay {
public:
    using Receiver = PluginListener::Receiver;

    PluginRelay();

    /// The receiver of the screen that is current now. Calls that waited reach it on the main loop.
    void attach(std::weak_ptr<Receiver> receiver);
    /// What a listener is made with.
    std::weak_ptr<Receiver> receiver() const { return relay_; }

private:
    void deliver(const QString& method, const PluginArguments& arguments);
    void deliverWaiting();

    std::weak_ptr<Receiver> current_;
    std::vector<std::pair<QString, PluginArguments>> waiting_;
    std::shared_ptr<Receiver> relay_;
};

class PluginBridge {
public:
    virtual ~PluginBridge() = default;

    /// A new object of the class, made with no arguments.
    virtual std::shared_ptr<PluginObject> construct(const QString& className) = 0;
    virtual PluginValue callStatic(const QString& className, const QString& method,
                                   const PluginArguments& arguments) = 0;
    /// The screen over which plugins put their own.
    virtual std::shared_ptr<PluginObject> currentActivity() = 0;
};

/// The argument at `index` as text, or a `PluginError`.
QString textArgument(const PluginArguments& arguments, std::size_t index);

template <class Kind>
std::shared_ptr<Kind> objectArgument(const PluginArguments& arguments, std::size_t index) {
    using Held = std::conditional_t<std::is_base_of_v<PluginListener, Kind>, PluginListener, PluginObject>;
    const auto* held =
        index < arguments.size() ? std::get_if<std::shared_ptr<Held>>(&arguments[index]) : nullptr;
    auto object = held ? std::dynamic_pointer_cast<Kind>(*held) : nullptr;
    if (!object) throw PluginError("argument " + std::to_string(index) + " is not the object expected");
    return object;
}

} // namespace marvolt
