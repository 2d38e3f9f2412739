import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// Everything that the lobby opens over itself, from the bottom to the top.
Item {
    id: panels

    required property TitleScreen lobby

    anchors.fill: parent

    OfflinePanels { launcher: panels.lobby.offline }
    PublicTablePanels { tables: panels.lobby.publicTables }
    PrivateTablePanels { tables: panels.lobby.privateTables }
    OnDemand { model: panels.lobby.profile.ProfileUI; ProfilePage { lobby: panels.lobby } }
    OnDemand { model: panels.lobby.outreach.ReferUI; InvitePage { lobby: panels.lobby } }
    OnDemand { model: panels.lobby.avatars.avatarCanvas; AvatarSheet { chooser: panels.lobby.avatars } }
    OnDemand { model: panels.lobby.settings.SettingsUI; SettingsSheet { lobby: panels.lobby } }
    OnDemand { model: panels.lobby.outreach.ContactUSUI; ContactSheet { outreach: panels.lobby.outreach } }
    OnDemand { model: panels.lobby.passwords.ChangePasswordUI; ChangePasswordSheet { flow: panels.lobby.passwords } }
    EmailSheets { email: panels.lobby.email }
    OnDemand {
        model: panels.lobby.ComingSoonUI

        Dialog {
            model: panels.lobby.ComingSoonUI
            glyph: "hourglass_empty"
            title: "Coming soon"
            message: "We are still working on this."

            PushButton { objectName: "Action_ComingSoon_Close"; text: "OK"; onClicked: panels.lobby.Action_ComingSoon_Close() }
        }
    }
    OnDemand {
        model: panels.lobby.ExitUI

        Dialog {
            model: panels.lobby.ExitUI
            glyph: "exit_to_app"
            tone: Theme.red
            title: "Leave Marvolt?"
            message: "Do you really want to close the game?"

            PushButton { objectName: "Actoin_Exit_No"; text: "Stay"; onClicked: panels.lobby.Actoin_Exit_No() }
            PushButton { objectName: "Action_Exit_Yes"; text: "Exit"; tone: Theme.secondary; onClicked: panels.lobby.Action_Exit_Yes() }
        }
    }
}
