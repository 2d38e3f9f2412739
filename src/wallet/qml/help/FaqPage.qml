import QtQuick
import QtQuick.Layouts
import Marvolt.Lobby
import Marvolt.Shell
import Marvolt.Wallet

// Questions and answers, in English or Hindi.
Page {
    id: page

    required property FaqScreen faq

    model: faq.canvas
    title: faq.titleLanguages[0].text
    backName: "Action_Close"
    onBack: faq.Action_Close()
    tools: Tappable {
        objectName: "OnChangeLanguageButtonClick"
        text: "Language"
        implicitWidth: 120
        implicitHeight: 60
        onClicked: page.faq.OnChangeLanguageButtonClick()

        ImageView { anchors.fill: parent; model: page.faq.languageButtonImage; scale: parent.down ? 0.94 : 1 }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        Heading {
            text: page.faq.titleLanguages[1].text
            font.family: Theme.fontFor(page.faq.titleLanguages[1].text, text, Theme.displayFont)
            size: 24
            color: Theme.muted
            Layout.leftMargin: Theme.gap
        }
        RowList {
            id: list

            model: page.faq.languageSelections
            emptyText: "No questions yet."
            emptyGlyph: "help"
            Layout.fillWidth: true
            Layout.fillHeight: true
            delegate: MenuRow {
                required property var row

                objectName: "OnQustionButtonClick:" + row.index
                width: list.rowWidth
                implicitHeight: Math.max(76, contentItem.implicitHeight + 20)
                glyph: "help"
                text: row.Qustiontext
                wraps: true
                onClicked: page.faq.OnQustionButtonClick(row.Qustiontext, row.answer)
            }
        }
    }
    // Over the whole page, its bar and language button included.
    OnDemand {
        parent: page
        z: 1
        model: page.faq.faqPopupCanvas

        Dialog {
            model: page.faq.faqPopupCanvas
            glyph: "lightbulb"

            Heading { model: page.faq.Qustion; size: 24; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
            Body { model: page.faq.Answer; maximumLineCount: 14; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; Layout.fillWidth: true }
            PushButton { objectName: "OnOkButtonClick"; text: page.faq.titleLanguages[2].text; onClicked: page.faq.OnOkButtonClick() }
        }
    }
}
