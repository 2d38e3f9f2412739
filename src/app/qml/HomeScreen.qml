import QtQuick
import Marvolt.App
import Marvolt.Shell

Item {
    required property HomeScene scene

    objectName: "home"

    Emblem {}
}
