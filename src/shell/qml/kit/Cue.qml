import QtQuick

// A name that is on screen only while the control around it can be tapped, so that a script can tell.
Item {
    required property string name

    objectName: name
    anchors.fill: parent
    visible: enabled
}
