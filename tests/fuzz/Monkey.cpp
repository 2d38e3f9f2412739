/*
 * Plays an app by walking its object tree instead of its screen. Each act first answers a waiting
 * prompt and does nothing else if there was one. Otherwise it refreshes the list of models
 * reachable from the current scene when needed, then either fills the forms and invokes a random
 * operation, or, rarely, sends the app away and back, or clicks a button that a player could press
 * now. The choices come from the seeded random_ and mutator_.
 */
#include "fuzz/Monkey.h"

#include <QAbstractItemModel>
#include <QMetaProperty>

namespace marvolt::fuzz {
namespace {

void gather(QObject* model, QList<QObject*>& models) {
    // The list doubles as the record of what was visited, so models that point back at each other
    // end the recursion here.
    if (!model || models.contains(model)) return;
    models.append(model);
    const QMetaObject& meta = *model->metaObject();
    for (int i = 0; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType().flags() & QMetaType::PointerToQObject) {
            gather(property.read(model).value<QObject*>(), models);
        } else if (property.metaType() == QMetaType::fromType<QList<QObject*>>()) {
            for (QObject* item : property.read(model).value<QList<QObject*>>()) gather(item, models);
        }
    }
}

} // namespace

bool Monkey::answerPrompt() {
    Platform& platform = phone_.platform();
    if (platform.sheet.visible())
        platform.sheet.choose(random_.pick(platform.sheet.choices()));
    else if (platform.standIns.imagePicker.open())
        platform.standIns.imagePicker.cancel();
    else if (phone_.app().warning.canvas.visible())
        phone_.app().warning.OnOkButtonClick();
    // A server that went silent leaves the no-connection dialog up until its player chooses.
    else if (phone_.app().networkLatency.canvas.visible() && !phone_.app().networkLatency.isOffline())
        phone_.app().networkLatency.Action_Retry();
    else
        return false;
    return true;
}

void Monkey::act(double restlessness) {
    if (answerPrompt()) return;

    App& app = phone_.app();
    // Models can appear while a scene runs, so about one act in fifty looks again. The QPointer
    // turns null when its scene is destroyed, so a new scene at the same address is not taken for
    // the old one.
    if (scene_ != app.scenes.current() || random_.chance(0.02)) {
        scene_ = app.scenes.current();
        QList<QObject*> found;
        gather(scene_, found);
        models_ = {found.begin(), found.end()};
    }
    QList<QObject*> models(models_.begin(), models_.end());
    // Models destroyed since the last look have become null in models_ and are dropped here.
    models.removeAll(nullptr);
    if (random_.chance(restlessness)) {
        fillForms(models);
        return callSomething(models);
    }
    if (random_.chance(0.003)) {
        app.platform.lifecycle.setAway(true);
        return app.platform.lifecycle.setAway(false);
    }

    models.removeIf([](QObject* model) {
        const auto* button = qobject_cast<Button*>(model);
        return !button || !button->onClick || !button->visible() || !button->interactable();
    });
    // The cast holds because the filter above left nothing but Buttons.
    if (!models.isEmpty()) static_cast<Button*>(random_.pick(models))->click();
}

void Monkey::fillForms(const QList<QObject*>& models) {
    for (QObject* model : models) {
        if (auto* input = qobject_cast<Input*>(model)) input->setText(textFor(input->objectName().toLower()));
        if (auto* toggle = qobject_cast<Toggle*>(model)) toggle->setIsOn(random_.chance(0.8));
    }
}

/// Mostly what the field asks for, so that the requests behind it are made.
QString Monkey::textFor(const QString& field) {
    if (random_.chance(0.02)) return mutator_.oddText().left(200);
    // The code is the last six characters of the newest message. With an empty outbox the index is
    // -1, which is out of range, and value returns "1".
    if (field.contains("otp")) return phone_.world.outbox.value(phone_.world.outbox.size() - 1, "1").right(6);
    if (field.contains("mail")) return "asha@marvolt.example";
    if (field.contains("mobile") || field.contains("phone"))
        return QString::number(9'000'000'000 + random_.range(1, 5));
    // The first match wins, so "username" gets this name, while a field with both "mobile" and
    // "name" in it has already got a number.
    if (field.contains("name")) return "Asha Rao";
    if (field.contains("ref")) return {};
    return field.contains("amount") ? "100" : "123456";
}

void Monkey::callSomething(const QList<QObject*>& models) {
    std::vector<std::pair<QObject*, QMetaMethod>> operations;
    for (QObject* model : models) {
        if (qobject_cast<Node*>(model) || qobject_cast<QAbstractItemModel*>(model)) continue;
        const QMetaObject& meta = *model->metaObject();
        // Starts past QObject's own methods, so that deleteLater is not among the choices. The
        // test of the method type below leaves out signals and slots.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta.methodCount(); ++i) {
            const QMetaMethod method = meta.method(i);
            if (method.methodType() == QMetaMethod::Method && method.parameterCount() <= 1)
                operations.emplace_back(model, method);
        }
    }
    if (operations.empty()) return;

    // Picks among operations, not models, so a model with many is called more often. One whose
    // parameter is of a type not handled below is not invoked, and the turn passes.
    const auto& [model, method] = random_.pick(operations);
    if (method.parameterCount() == 0)
        method.invoke(model);
    else if (method.parameterType(0) == QMetaType::Int)
        method.invoke(model, Q_ARG(int, random_.range(0, 4)));
    else if (method.parameterType(0) == QMetaType::Bool)
        method.invoke(model, Q_ARG(bool, random_.chance(0.5)));
    else if (method.parameterType(0) == QMetaType::QString)
        method.invoke(model, Q_ARG(QString, random_.chance(0.5) ? "QuickMatch" : "PlayWithMoney"));
}

} // namespace marvolt::fuzz
