import QtQuick
import Marvolt.Shell

// An amount or a state in the colour of its tone; the text itself always says the same.
Heading {
    property string tone: "plain"

    size: Theme.nameSize
    color: tone === "gain" ? Theme.success : tone === "loss" ? Theme.error : tone === "pending" ? Theme.yellow.light : Theme.text
}
