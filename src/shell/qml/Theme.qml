pragma Singleton
import QtQuick

// The look of the whole app. Sizes are in design units: the stage is 540 by 960 and is scaled as a whole.
QtObject {
    readonly property real stageWidth: 540
    readonly property real stageHeight: 960
    // Device pixels to a design unit. The window keeps it up to date, and drawings are rendered to match.
    property real pixelScale: 1
    // The item that everything lies on, for the few things that must lie over their whole scene.
    property Item stage

    // A tone is the light top, the base and the lip of something raised, and the colour of its label.
    component Tone: QtObject {
        property color light
        property color base
        property color lip
        property color label: "#FFFFFF"
    }

    readonly property Tone primary: Tone { light: "#FFE27A"; base: "#FFAE1A"; lip: "#B86A00"; label: "#4A2300" }
    readonly property Tone secondary: Tone { light: "#8E72FF"; base: "#6240E0"; lip: "#38209A" }
    readonly property Tone panel: Tone { light: "#44339F"; base: "#2E2078"; lip: "#140B40" }
    readonly property Tone disabled: Tone { light: "#4A3D8F"; base: "#3A2F7A"; lip: "#221A55"; label: "#A59BD8" }
    readonly property Tone blue: Tone { light: "#6DB8FF"; base: "#1E7BF2"; lip: "#0F47A8" }
    readonly property Tone red: Tone { light: "#FF8585"; base: "#EE3345"; lip: "#A3142C" }
    readonly property Tone green: Tone { light: "#66E392"; base: "#17AE57"; lip: "#0A6E38" }
    readonly property Tone yellow: Tone { light: "#FFE873"; base: "#FFC914"; lip: "#B57C00"; label: "#4A2300" }
    readonly property Tone orange: Tone { light: "#FFAE57"; base: "#F2621E"; lip: "#A83A08" }
    readonly property Tone pink: Tone { light: "#FF8AC4"; base: "#DE3590"; lip: "#921A5C" }
    readonly property Tone teal: Tone { light: "#4FE0D8"; base: "#0C9CB0"; lip: "#075F70" }

    // By colour index.
    readonly property list<QtObject> playerTones: [blue, red, green, yellow]
    readonly property var playerColorNames: ["blue", "red", "green", "yellow"]

    readonly property color groundTop: "#140C45"
    readonly property color groundMiddle: "#2A1678"
    readonly property color groundBottom: "#4C1D98"
    readonly property color sheetTop: "#3A2794"
    readonly property color sheetBottom: "#21145F"
    readonly property color row: "#3B2A94"
    readonly property color field: "#170E47"
    readonly property color border: "#5A48B8"
    readonly property color scrim: "#C40C0630"
    readonly property color board: "#FFF8E7"
    readonly property color boardSecond: "#F8E2B4"
    readonly property color boardGrid: "#D9C9A3"

    readonly property color text: "#FFFFFF"
    readonly property color muted: "#BDB2F0"
    readonly property color ink: "#1E1250"
    readonly property color money: "#FFC533"
    readonly property color error: "#FF7585"
    readonly property color success: "#66E392"

    readonly property string displayFont: "Quicksand"
    readonly property string bodyFont: "Noto Sans"
    readonly property string iconFont: "Material Icons"
    readonly property string emojiFont: "Noto Color Emoji"
    // The other two claim Devanagari without the tables that shape it, so Qt would try them first and warn.
    readonly property string devanagariFont: "Noto Sans Devanagari"
    readonly property int titleSize: 32
    readonly property int buttonSize: 26
    readonly property int amountSize: 24
    readonly property int nameSize: 20
    readonly property int navigationSize: 16
    readonly property int inputSize: 20
    readonly property int bodySize: 18
    readonly property int captionSize: 14

    readonly property real sheetRadius: 32
    readonly property real cardRadius: 24
    readonly property real buttonRadius: 20
    readonly property real fieldRadius: 16
    readonly property real gap: 16
    readonly property real sheetMargin: 24
    readonly property real lip: 4
    readonly property real buttonHeight: 68
    readonly property real fieldHeight: 60
    readonly property real smallestTarget: 56

    // One way to write an amount: the sign, a space and the digits, ungrouped as a balance is ("₹ 1250"), so that
    // every amount looks like the balance beside it. A gain or a loss keeps its own sign in front ("+₹ 20",
    // "-₹ 50"); a text that is no number is written as it stands, after the sign.
    readonly property string rupee: "₹ "
    function rupees(amount): string {
        const text = String(amount)
        const signed = /^([+-])(.*)$/.exec(text)
        return signed ? signed[1] + rupee + signed[2] : rupee + text
    }

    /// The family in which to draw a text that is shown, or is about to be: the given one, or the Devanagari
    /// face while either holds Hindi. That face draws the Latin letters of others, without a warning.
    function fontFor(text: string, shown: string, family: string): string {
        return /[\u0900-\u097F]/.test(text + shown) ? devanagariFont : family
    }
}
