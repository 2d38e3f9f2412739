import QtQuick
import Marvolt.Shell

Item {
    required property HomeScene scene

    objectName: "home"

    Emblem {}
}
