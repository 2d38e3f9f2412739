import QtQuick
import Marvolt.Engine
import Marvolt.Shell

// Running text. It is always plain, so that nothing from a server or another player is read as markup.
Text {
    // Optional: the model whose text and visibility it shows.
    property TextModel model: null
    property int size: Theme.bodySize

    objectName: model?.objectName ?? ""
    text: model?.text ?? ""
    visible: model?.visible ?? true
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    color: Theme.text
    // Hindi takes its own face. It follows the model's text itself, so that it changes before that text is laid out.
    font { family: Theme.fontFor(model?.text ?? "", text, Theme.bodyFont); pixelSize: size }
}
