import QtQuick
import Marvolt.LudoOnline
import Marvolt.Shell

// The reactions that are on screen: any number of flip-books, or the one that the reaction player performs.
Item {
    id: stage

    required property Reactions reactions
    readonly property ReactionPlayer player: reactions.player

    Repeater {
        model: stage.reactions.EmojiParent

        NodeView {
            id: book

            required property EmojiAnimation modelData

            model: modelData
            width: 96
            height: 96

            Art { anchors.fill: parent; address: book.modelData.sprite }
        }
    }

    NodeView {
        id: performer

        // Goes round once a second; each motion is a function of it.
        property real phase: 0
        readonly property string motion: stage.player.animationName

        function wave(name, cycles) {
            return motion === name ? Math.sin(phase * cycles * 2 * Math.PI) : 0
        }

        model: stage.player.GM
        width: 104
        height: 104
        visible: model.visible && stage.player.characterCanvas.visible
        onVisibleChanged: if (visible) entrance.restart()

        NumberAnimation on phase { from: 0; to: 1; duration: 1000; loops: Animation.Infinite; running: performer.visible }
        NumberAnimation { id: entrance; target: figure; property: "grown"; from: 0.2; to: 1; duration: 280; easing.type: Easing.OutBack }

        Art {
            id: figure

            property real grown: 1

            x: 5 * performer.wave("shake", 8)
            y: -22 * Math.abs(performer.wave("jump", 1))
            width: parent.width
            height: parent.height
            address: stage.player.GM.sprite
            sharpness: 1.25
            smooth: true
            rotation: 16 * performer.wave("rock", 3) + 12 * performer.wave("sway", 1)
            scale: grown * (1 + 0.12 * performer.wave("beat", 2))
        }
    }
}
