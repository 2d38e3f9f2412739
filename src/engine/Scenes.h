// Scenes, and the table from which they are loaded by number or by name.
#pragma once

#include "engine/Model.h"
#include "engine/Owner.h"

#include <QUrl>

#include <map>

namespace marvolt {

/// The root object of a scene. Its constructor wakes it, `begin` runs once it is the active scene, and
/// everything it owns ends when another scene is loaded. Its view is built over the frames that follow, so
/// nothing in it may wait for the view.
class Scene : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(SceneModel)
    Q_PROPERTY(QUrl view MEMBER view_ CONSTANT)

public:
    /// `view` is a QML type with a `required property` named `scene`, as in "Marvolt/Ludo/OfflineTable".
    Scene(Clock& clock, const QString& view) : Behaviour(clock), view_("qrc:/qml/" + view + ".qml") {}

    virtual void begin() {}

private:
    QUrl view_;
};

class Scenes : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(ScenesModel)
    Q_PROPERTY(marvolt::Scene* current READ current NOTIFY currentChanged)

public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit Scenes(Clock& clock) : Behaviour(clock) {}

    void add(int number, const QString& name, Factory factory);

    // A load takes effect once the running step has ended, so the caller may go on using its scene. Of
    // several loads asked for in one step, the last counts.
    void load(int number);
    void load(const QString& name) { load(numberOf(name)); }
    /// Loads over two frames, and reports the progress from 0 to 0.9 before the scene changes.
    void loadAsync(int number, std::function<void(double)> onProgress = {});

    /// Brings up a scene on top of the active one, until it is unloaded or a load replaces both.
    Routine loadAdditive(QString name);
    Routine unload(QString name);
    /// Ends every scene, as when the app closes.
    void clear();

    /// The scene on top.
    Scene* current() const;
    int activeNumber() const { return stack_.empty() ? -1 : stack_.front().number; }
    QString activeName() const;
    bool loading() const { return loading_.running(); }

    /// The scene on top, when it is a `T`.
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(current());
    }

    Q_SIGNAL void currentChanged();
    /// The active scene is about to end.
    Event<> leaving;
    /// A scene has begun, with its number.
    Event<int> loaded;

private:
    struct Entry {
        QString name;
        Factory factory;
    };
    struct Live {
        int number;
        std::unique_ptr<Scene> scene;
    };

    int numberOf(const QString& name) const;
    Routine loadSoon(int number);
    Routine loadInSteps(int number, std::function<void(double)> onProgress);
    void replaceAll(int number);
    void push(int number);

    std::map<int, Entry> table_;
    std::vector<Live> stack_;
    RoutineHandle loading_;
};

} // namespace marvolt
