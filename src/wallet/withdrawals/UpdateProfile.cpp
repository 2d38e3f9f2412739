#include "wallet/withdrawals/UpdateProfile.h"

#include "lobby/TitleScreen.h"
#include "wallet/ReplyData.h"

namespace marvolt {

void UpdateProfile::ShowName() {
    canvas.show();
    updateNameUI.show();
}

void UpdateProfile::HideName() {
    canvas.hide();
    updateNameUI.hide();
}

void UpdateProfile::OnUpdateNameButtonClick() {
    tap();
    const QString name = inpName.text();
    if (name.isEmpty()) return messageName.setText("Please enter valid name");
    if (!updating_.running()) updating_ = start(UpdateName(name));
}

Routine UpdateProfile::UpdateName(QString name) {
    const Reply reply = co_await api_.send(
        "profile_update",
        Form{{"session-data", defaults_.SESSION_DATA}, {"token", api_.token()}, {"name", name}});
    // Without an answer the prompt stays as it is; an answer that cannot be read says so.
    if (reply.empty()) {
        if (reply.hadBody) notify(Constant::somethingWentWrong);
        co_return;
    }
    messageName.setText(reply.message);
    if (!reply.succeeded()) co_return;

    const Json& data = dataByPosition(reply.json);
    const bool isNameValid = data["isNameValid"].isBoolean() && data["isNameValid"].boolean();
    defaults_.IsNameValid.set(isNameValid);
    defaults_.FULLNAME.set(textOf(data, "name"));
    lobby_.profile.txtfullname.setText(defaults_.FULLNAME.get());
    // The panel opens only for a name that the server accepts; otherwise the prompt stays, with its message,
    // which a notice would only repeat.
    if (!isNameValid) co_return;
    notify(reply.message);
    HideName();
    withdrawalPanel_.show();
}

} // namespace marvolt
