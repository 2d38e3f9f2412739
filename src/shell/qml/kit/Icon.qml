import QtQuick
import Marvolt.Shell

// A glyph of the icon font, by its ligature: "close", "settings", "arrow_back".
Text {
    property string icon
    property int size: 28

    text: icon
    textFormat: Text.PlainText
    color: Theme.text
    font { family: Theme.iconFont; pixelSize: size }
    Accessible.ignored: true
}
