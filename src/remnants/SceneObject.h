// An object in a scene's tree: named, shown or hidden, and placed relative to its parent.
#pragma once

#include "engine/Space.h"

#include <QMatrix4x4>
#include <QObject>
#include <QQuaternion>

namespace marvolt::remnants {

class SceneObject : public QObject, public Transform {
public:
    explicit SceneObject(const QString& name = {}, SceneObject* parent = nullptr);

    QVector3D worldPosition() const { return parentToWorld().map(localPosition); }
    void setWorldPosition(const QVector3D& position) {
        localPosition = parentToWorld().inverted().map(position);
    }
    /// Each from 0 to 360.
    QVector3D worldEulerAngles() const;
    void setWorldEulerAngles(const QVector3D& angles);

    bool active = true;

private:
    const SceneObject* holder() const { return dynamic_cast<const SceneObject*>(parent()); }
    QMatrix4x4 parentToWorld() const;
    QQuaternion parentRotation() const;
    QQuaternion localRotation() const { return QQuaternion::fromEulerAngles(eulerAngles); }
};

} // namespace marvolt::remnants
