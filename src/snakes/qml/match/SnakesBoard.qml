import QtQuick
import Marvolt.Shell
import Marvolt.Snakes

// The board in its frame, the start tray below it, and the pawns. Its origin is the corner of square 100.
Item {
    id: view

    required property SnakesBoardModel board
    required property SnakesMatchState game
    readonly property int waiting: {
        let count = 0
        for (let kind = 0; kind < 4; ++kind)
            count += game.pawns[kind].body.visible && game.pawns[kind].drawnCell < 0
        return count
    }

    width: 504
    height: 504

    Plate {
        anchors { fill: parent; margins: -12; bottomMargin: -12 - Theme.lip }
        tone: Theme.primary

        Rectangle { anchors { fill: parent; margins: 5 } radius: 19; color: Theme.ink }
    }
    Art { anchors.fill: parent; name: "snakes/squares" }
    Art { x: 10; y: 16; width: 34; height: 32; name: "shell/trophy" }
    Repeater {
        model: view.board.pictures

        Art {
            required property SnakeAndLadderController modelData

            objectName: modelData.spriteRenderer.objectName
            x: modelData.area.x
            y: modelData.area.y
            width: modelData.area.width
            height: modelData.area.height
            address: modelData.spriteRenderer.sprite
            rotation: -modelData.spriteRenderer.rotation
        }
    }
    Repeater {
        model: view.board.cellCentres

        Text {
            required property int index
            required property point modelData

            x: modelData.x - 22
            y: modelData.y - 25
            text: index + 1
            color: Theme.ink
            style: Text.Outline
            styleColor: index === 99 ? Theme.money : Theme.board
            font { family: Theme.displayFont; bold: true; pixelSize: 14 }
        }
    }
    Well {
        x: -2
        y: 536
        width: 508
        height: 68
        radius: Theme.buttonRadius

        Art { x: 18; y: 14; width: 32; height: 40; name: "snakes/flag" }
        Heading { x: 60; anchors.verticalCenter: parent.verticalCenter; text: "Start"; size: 22 }
        Caption {
            x: 128
            anchors.verticalCenter: parent.verticalCenter
            text: view.waiting === 0 ? "All on the board" : view.waiting === 1 ? "1 pawn waiting" : `${view.waiting} pawns waiting`
        }
    }
    Repeater {
        model: view.game.pawns

        Well {
            id: place

            required property SnakesPawnModel modelData

            x: modelData.startPosition.x - radius
            y: modelData.startPosition.y - radius
            width: 52
            height: 52
            radius: 26

            Art {
                anchors.centerIn: parent
                width: 22
                height: 22
                opacity: 0.25
                name: place.modelData.kind < 2 ? "snakes/mark-bolt" : "snakes/mark-diamond"
            }
        }
    }
    Repeater {
        model: view.game.pawns

        SnakesPawn {
            required property SnakesPawnModel modelData

            pawn: modelData
        }
    }
    Loader {
        x: -12
        y: -50
        z: 10
        width: 190
        height: 190
        active: view.game.homeParticle.visible
        sourceComponent: Confetti {
            objectName: "homeParticle"
            origin: Qt.point(37, 75)
            count: 36
            pieceSize: 10
            duration: 1400
            Component.onCompleted: burst()
        }
    }
}
