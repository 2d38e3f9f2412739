import QtQuick
import Marvolt.Shell

// The patterned ground of a full screen. The window draws one under every scene.
Art {
    name: "shell/background"
    width: Theme.stageWidth
    height: Theme.stageHeight
    fillMode: Image.Stretch
    sharpness: 0.5
}
