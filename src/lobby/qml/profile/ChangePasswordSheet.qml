import QtQuick
import Marvolt.Lobby
import Marvolt.Shell

// The old password, and the new one twice.
Sheet {
    id: sheet

    required property PasswordFlows flow

    model: flow.ChangePasswordUI
    title: "Change password"
    closeName: "Action_Close_ChangePws"
    onClosed: flow.Action_Close_ChangePws()

    Field { model: sheet.flow.inpCPOldPws; label: "Old password"; secret: true; onAccepted: sheet.flow.Action_Change_Password() }
    Field { model: sheet.flow.inpCPNewPws1; label: "New password"; secret: true; onAccepted: sheet.flow.Action_Change_Password() }
    Field { model: sheet.flow.inpCPNewPws2; label: "Repeat it"; secret: true; onAccepted: sheet.flow.Action_Change_Password() }
    InfoLine { model: sheet.flow.txtChangePwsinfo }
    PushButton { objectName: "Action_Change_Password"; text: "Change password"; onClicked: sheet.flow.Action_Change_Password() }
}
