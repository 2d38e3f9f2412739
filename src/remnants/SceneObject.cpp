/*
 * Works out world placement by climbing the parents, and turns a world rotation back into the
 * local one that is stored.
 */
#include "remnants/SceneObject.h"

namespace marvolt::remnants {

SceneObject::SceneObject(const QString& name, SceneObject* parent) : QObject(parent) {
    setObjectName(name);
}

QVector3D SceneObject::worldEulerAngles() const {
    QVector3D angles = (parentRotation() * localRotation()).toEulerAngles();
    // Brings negative angles into range: -90 becomes 270.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += angles[axis] < 0 ? 360 : 0;
    return angles;
}

void SceneObject::setWorldEulerAngles(const QVector3D& angles) {
    eulerAngles = holder()
                      ? (parentRotation().inverted() * QQuaternion::fromEulerAngles(angles)).toEulerAngles()
                      : angles;
}

QMatrix4x4 SceneObject::parentToWorld() const {
    if (!holder()) return {};
    // The outermost parent comes first. Each level then scales a point, turns it and moves it, in
    // that order, since the last call applies first.
    QMatrix4x4 matrix = holder()->parentToWorld();
    matrix.translate(holder()->localPosition);
    matrix.rotate(holder()->localRotation());
    matrix.scale(holder()->localScale);
    return matrix;
}

QQuaternion SceneObject::parentRotation() const {
    return holder() ? holder()->parentRotation() * holder()->localRotation() : QQuaternion();
}

} // namespace marvolt::remnants
