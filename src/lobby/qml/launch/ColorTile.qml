import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// A colour, shown by its token.
ChoiceTile {
    id: tile

    required property int index

    text: Theme.playerColorNames[index]
    tone: Theme.playerTones[index]

    Art { anchors.centerIn: parent; name: `shell/token-${tile.text}`; width: height * 0.8; height: tile.height - 14 }
}
