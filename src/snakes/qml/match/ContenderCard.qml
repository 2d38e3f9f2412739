import QtQuick
import Marvolt.Engine
import Marvolt.Shell
import Marvolt.Snakes

// One side's card. The clock ring and the die stand on it while it is that side's turn.
Plate {
    id: view

    required property SnakesMatchScene scene
    required property PlayerDetailCard card
    required property int seat
    readonly property SnakesGameplayUI ui: scene.ui
    readonly property QtObject side: Theme.playerTones[seat]
    readonly property string mark: seat === 0 ? "snakes/mark-bolt" : "snakes/mark-diamond"
    readonly property bool isMine: seat === scene.state.mySeat
    readonly property string secondsLeft: card.inTurn ? scene.timer.timerText.text : ""
    readonly property color clockTint: ui.timerImage.fillAmount < 0.3 ? Theme.error : Theme.money

    objectName: `card:${seat}`
    width: 246
    height: 144
    tone: card.inTurn ? lit : Theme.panel
    rim: card.inTurn ? Theme.money : Qt.alpha("white", 0.16)
    rimWidth: card.inTurn ? 3 : 1.5

    QtObject {
        id: lit

        readonly property color light: Qt.darker(view.side.base, 1.1)
        readonly property color base: Qt.darker(view.side.lip, 1.1)
        readonly property color lip: Theme.panel.lip
    }
    ClockRing { x: 14; y: 8; width: 84; visible: view.card.inTurn; fill: view.ui.timerImage.fillAmount; tint: view.clockTint }
    Avatar {
        x: 22
        y: 16
        size: 68
        model: view.card.picture
        placeholder: view.isMine ? "shell/avatar-1" : "shell/avatar-2"
        ring: view.side.light
    }
    Well {
        x: 88
        y: 50
        width: 40
        height: 40
        radius: 20
        visible: view.secondsLeft !== ""
        border.color: view.clockTint

        Heading { objectName: "timerText"; anchors.centerIn: parent; text: view.secondsLeft; size: Theme.nameSize; color: view.clockTint }
    }
    Rectangle {
        x: 88
        y: 12
        width: 44
        height: 22
        radius: 11
        visible: view.isMine
        color: Theme.money

        Heading { anchors.centerIn: parent; text: "YOU"; size: 13; color: Theme.primary.label }
    }
    Tappable {
        id: die

        readonly property bool here: view.ui.turnSeat === view.seat
        readonly property bool rolling: here && view.ui.diceThrowImage.visible
        readonly property bool resting: here && view.ui.diceNumberImage.visible
        readonly property int readout: resting ? view.ui.face : 0

        objectName: `dice:${view.seat}`
        text: view.isMine ? "Throw the die" : "Your opponent's die"
        // The opponent's die is only watched: a screen reader meets a picture of the throw, not a button.
        Accessible.ignored: !view.isMine
        x: 148
        y: 8
        width: 84
        height: 86
        enabled: view.isMine && view.ui.turn.canThrow
        onClicked: view.ui.turn.OnClickBtnThrowDice()

        Cue { name: `rollable:${view.seat}` }
        Item {
            anchors.fill: parent
            visible: !view.isMine
            Accessible.role: Accessible.Graphic
            Accessible.name: die.text + (die.readout ? ", showing " + die.readout : "")
        }
        Well {
            anchors.centerIn: parent
            width: 66
            height: 66
            visible: !die.rolling && !die.resting

            Art { anchors.centerIn: parent; width: 32; height: 32; name: `ludo/sign-${Theme.playerColorNames[view.seat]}` }
        }
        Art {
            id: face

            anchors { fill: parent; margins: 5 }
            visible: die.resting
            address: view.ui.diceNumberImage.sprite

            SequentialAnimation on scale {
                running: die.enabled
                loops: Animation.Infinite
                onStopped: face.scale = 1

                NumberAnimation { to: 1.08; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 0.94; duration: 450; easing.type: Easing.InOutSine }
            }
        }
        Art {
            property int frame: 1

            anchors { fill: parent; margins: 5 }
            visible: die.rolling
            name: `ludo/rolling-${Math.min(6, frame)}`

            NumberAnimation on frame { from: 1; to: 7; duration: 420; loops: Animation.Infinite; running: die.rolling }
        }
    }
    Rectangle {
        x: 10
        y: 98
        width: parent.width - 20
        height: 34
        radius: 17
        color: Theme.field

        Rectangle {
            width: 132
            height: parent.height
            radius: parent.radius
            border { color: view.card.trunNameImage.color; width: view.card.inTurn ? 2.5 : 0 }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(view.side.base, 1.15) }
                GradientStop { position: 1; color: view.side.base }
            }

            Art { x: 10; y: 8; width: 18; height: 18; name: view.mark }
            Heading {
                x: 33
                width: 92
                anchors.verticalCenter: parent.verticalCenter
                model: view.card.playerNameText
                objectName: `playerNameText:${view.seat}`
                size: 18
            }
        }
        Row {
            readonly property int readout: view.card.livesLeft

            objectName: `lives:${view.seat}`
            x: 139
            y: 5
            spacing: 2

            Repeater {
                model: view.card.lives

                Art {
                    required property ImageModel modelData

                    width: 26
                    height: 24
                    address: modelData.sprite
                }
            }
        }
    }
}
