import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The ways to reach support.
Sheet {
    id: sheet

    required property Outreach outreach

    model: outreach.ContactUSUI
    title: "Contact us"
    closeName: "Action_Close_ContactUs"
    onClosed: outreach.Action_Close_ContactUs()

    Medallion { glyph: "headset_mic"; tone: Theme.teal }
    MenuRow {
        objectName: "Action_Make_Call"
        text: "WhatsApp"
        note: sheet.outreach.txtContactNo.text
        noteName: "txtContactNo"
        glyph: "chat"
        tone: Theme.green
        onClicked: sheet.outreach.Action_Make_Call()
    }
    MenuRow {
        objectName: "Action_Make_Email"
        text: "E-mail"
        note: sheet.outreach.txtCOntactEmail.text
        noteName: "txtCOntactEmail"
        glyph: "mail"
        tone: Theme.blue
        onClicked: sheet.outreach.Action_Make_Email()
    }
    MenuRow {
        objectName: "OnCustomerSupportButtonClick"
        visible: sheet.outreach.CustomerScreen.visible
        text: "Support chat"
        note: "Opens in your browser"
        glyph: "forum"
        tone: Theme.pink
        onClicked: sheet.outreach.OnCustomerSupportButtonClick()
    }
}
