import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// A game of the lobby. A narrow card has its drawing above its words, a wide one beside them.
Tappable {
    id: card

    required property QtObject tone
    required property string art
    property string note
    property bool wide: false
    property size artSize: Qt.size(180, 96)
    // Where the words of a wide card begin.
    property real wordsY: 28
    property int titleSize: 33

    width: wide ? 508 : 246
    height: 168
    radius: Theme.cardRadius

    background: Plate {
        tone: card.tone
        sunk: card.down
        rim: Qt.alpha("white", 0.45)

        Rectangle {
            anchors.fill: parent
            visible: card.wide
            radius: card.radius
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(card.tone.lip, 0.8) }
                GradientStop { position: 0.8; color: Qt.alpha(card.tone.lip, 0) }
            }
        }
        Art { anchors.centerIn: drawing; name: "lobby/glow"; width: drawing.width; height: drawing.height + 10; fillMode: Image.Stretch }
        // The band under a narrow card's words: the lower part of a copy of the card's own shape.
        Item {
            y: 106
            width: parent.width
            height: parent.height - y
            visible: !card.wide
            clip: true

            Rectangle { y: -radius; width: parent.width; height: parent.height + radius; radius: card.radius; color: Qt.alpha(card.tone.lip, 0.62) }
        }
        Art { name: "lobby/sparkle"; visible: !card.wide; x: 18; y: 20; width: 16; height: 16; opacity: 0.7 }
        Art { name: "lobby/sparkle"; visible: !card.wide; x: 216; y: 74; width: 12; height: 12; opacity: 0.6 }
        Art {
            id: drawing

            name: card.art
            x: card.wide ? parent.width - width - 12 : (parent.width - width) / 2
            y: card.wide ? (parent.height - height) / 2 + 2 : 7
            width: card.artSize.width
            height: card.artSize.height
        }
        Column {
            x: card.wide ? 22 : 0
            y: card.wide ? card.wordsY : 109
            width: parent.width - x
            spacing: card.wide ? 2 : -1

            Heading {
                width: parent.width
                text: card.text
                size: card.wide ? card.titleSize : 24
                style: Text.Raised
                styleColor: Qt.alpha(card.tone.lip, 0.6)
                horizontalAlignment: card.wide ? Text.AlignLeft : Text.AlignHCenter
            }
            Body {
                width: parent.width
                text: card.note
                size: card.wide ? 16 : 14
                horizontalAlignment: card.wide ? Text.AlignLeft : Text.AlignHCenter
            }
        }
    }
}
