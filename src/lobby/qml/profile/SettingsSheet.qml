import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The switches, the way to support, and the log-out.
Sheet {
    id: sheet

    required property TitleScreen lobby
    readonly property PlayerSettings settings: lobby.settings

    model: settings.SettingsUI
    shown: model.visible && !lobby.outreach.ContactUSUI.visible
    title: "Settings"
    closeName: "Action_Settings_Close"
    onClosed: settings.Action_Settings_Close()

    SwitchRow { toggle: sheet.settings.TglSound; text: "Sound"; note: "Music and effects"; onSwitched: sheet.settings.ChangeSettings_Sound() }
    SwitchRow {
        toggle: sheet.settings.TglVibration
        text: "Vibration"
        note: "A buzz during games"
        onSwitched: sheet.settings.ChangeSettings_Vibration()
    }
    SwitchRow {
        toggle: sheet.settings.TglNotification
        text: "Notifications"
        note: "Invitations and news"
        onSwitched: sheet.settings.ChangeSettings_Notification()
    }
    MenuRow {
        objectName: "Action_ComingSoon_Open"
        text: "Language"
        note: "English for now; the help reads in हिन्दी too"
        glyph: "translate"
        tone: Theme.orange
        onClicked: sheet.lobby.Action_ComingSoon_Open()
    }
    MenuRow {
        objectName: "Action_Open_ContacUs"
        text: "Contact us"
        glyph: "headset_mic"
        tone: Theme.teal
        onClicked: sheet.lobby.outreach.Action_Open_ContacUs()
    }
    PushButton { objectName: "Action_LogOut"; text: "Log out"; glyph: "exit_to_app"; tone: Theme.red; onClicked: sheet.lobby.session.Action_LogOut() }
}
