import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell

// A page with a medallion, a sentence, and then its children in a column.
Page {
    id: page

    property string glyph
    property QtObject tone: Theme.secondary
    property string lead
    default property alias fields: column.content

    Scroller {
        id: column

        anchors.fill: parent

        Medallion { glyph: page.glyph; tone: page.tone; Layout.topMargin: 64 }
        Lead { text: page.lead; Layout.bottomMargin: 8 }
    }
}
