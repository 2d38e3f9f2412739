import QtQuick
import Marvolt.App
import Marvolt.Engine
import Marvolt.Platform
import Marvolt.Shell

// The window's content: the stage, scaled as a whole, with the active scene and the layers over it.
Item {
    id: main

    required property App app
    required property NativeToast toast
    required property SystemSheet sheet
    required property FileImagePicker picker
    readonly property SceneModel scene: app.scenes.current

    onSceneChanged: {
        // A view that is still being built is finished and let go of first, so that none of it outlives its scene.
        sceneView.asynchronous = false
        sceneView.source = ""
        sceneView.asynchronous = true
        if (scene)
            sceneView.setSource(scene.view, { scene })
    }

    Binding { target: Theme; property: "stage"; value: stage }
    Binding {
        target: Theme
        property: "pixelScale"
        // In steps, so that dragging the window's edge does not render every drawing anew at each pixel.
        value: Math.ceil(stage.scale * main.Screen.devicePixelRatio * 4) / 4
    }

    Item {
        id: stage

        anchors.centerIn: parent
        width: Theme.stageWidth
        height: Theme.stageHeight
        scale: Math.min(main.width / width, main.height / height)
        clip: true

        Backdrop {}
        // Built a little in each frame, so that a scene change never stops the window.
        Loader { id: sceneView; anchors.fill: parent; asynchronous: true }
        // The phone's picker dims the app under it, and the wait for its choice is its own: the loading overlay
        // that stands for that wait does not show around it.
        ShellLayers { anchors.fill: parent; z: 2; app: main.app; waitHidden: main.picker.open }
        Loader {
            anchors.fill: parent
            z: 3
            active: main.sheet.visible
            sourceComponent: StandInSheet { sheet: main.sheet }
        }
        // By its address, so that the picker's libraries are loaded only when it is first needed.
        Loader {
            anchors.fill: parent
            z: 3
            active: main.picker.open
            Component.onCompleted: setSource("PictureFileDialog.qml", { picker: main.picker })
        }
        ToastStack { z: 4; toast: main.toast; noticeTop: sceneView.item?.noticeTop ?? 96 }
    }
}
