import QtQuick
import Marvolt.Shell

// One line in the display face: a title, a name, an amount.
Body {
    size: Theme.titleSize
    wrapMode: Text.NoWrap
    font { family: Theme.fontFor(model?.text ?? "", text, Theme.displayFont); bold: true }
}
