// The declarations by which a C++ object shows its state to QML. Each leaves the class in a public section.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <deque>

/// Gives the class a name for `required property` in QML. Only C++ creates it.
#define MARVOLT_MODEL(QmlName)                                                                               \
    QML_NAMED_ELEMENT(QmlName)                                                                               \
    QML_UNCREATABLE("Models are made in C++.")

/// A value with a getter, a setter and a change signal.
#define MARVOLT_PROPERTY(Type, name, setter, initial)                                                        \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                        \
private:                                                                                                     \
    Type name##_ = initial;                                                                                  \
                                                                                                             \
public:                                                                                                      \
    Type name() const {                                                                                      \
        return name##_;                                                                                      \
    }                                                                                                        \
    void setter(Type const& value) {                                                                         \
        if (name##_ == value) return;                                                                        \
        name##_ = value;                                                                                     \
        Q_EMIT name##Changed();                                                                              \
    }                                                                                                        \
    Q_SIGNAL void name##Changed();

/// Shows QML a member (or reference) that the class declares and constructs itself.
#define MARVOLT_EXPOSE(Type, name)                                                                           \
    Q_PROPERTY(Type* name READ name##Model CONSTANT)                                                         \
public:                                                                                                      \
    Type* name##Model() {                                                                                    \
        return &name;                                                                                        \
    }

/// A widget member that is named after its field.
#define MARVOLT_WIDGET(Type, name)                                                                           \
    MARVOLT_EXPOSE(Type, name)                                                                               \
    Type name{this, #name};

/// A fixed number of widgets, named "field:0", "field:1" and so on. QML sees a list.
#define MARVOLT_WIDGETS(Type, name, count)                                                                   \
    Q_PROPERTY(QList<QObject*> name READ name##Models CONSTANT)                                              \
public:                                                                                                      \
    QList<QObject*> name##Models() {                                                                         \
        return marvolt::modelsOf(name);                                                                      \
    }                                                                                                        \
    std::deque<Type> name = marvolt::makeWidgets<Type>(this, #name, count);

namespace marvolt {

template <class Container>
QList<QObject*> modelsOf(Container& objects) {
    QList<QObject*> models;
    for (auto& object : objects) models.append(&object);
    return models;
}

template <class Widget>
std::deque<Widget> makeWidgets(QObject* parent, const QString& name, int count) {
    std::deque<Widget> widgets;
    for (int i = 0; i < count; ++i) widgets.emplace_back(parent, name + ':' + QString::number(i));
    return widgets;
}

} // namespace marvolt
