/*
 * Drives the app's sign-up, log-in and deposit screens by sending it taps and typed text. Signing
 * up and logging in fill their form, then share `enterCode`, which takes the one-time code from
 * the backend's outbox; the first step that fails is returned as text.
 */
#include "support/SignUp.h"

namespace marvolt::testing {
namespace {

QString enterCode(DrivenApp& app, const BackendProgram& backend, const QString& mobile, const QString& field,
                  const QString& button) {
    if (!app.shows(field)) return "The code panel did not open: " + app.ask("list");
    // The count of players comes with the answer to "join".
    return app.run(
        {"type " + field + ' ' + codeSentTo(backend.outbox(), mobile), "tap " + button, "see online"});
}

} // namespace

QString codeSentTo(const QStringList& outbox, const QString& recipient) {
    // The space before and the colon after keep a number from matching as part of a longer one.
    // The last match is the newest, and its last word is the code: "1234" from a line ending in
    // "is 1234".
    const QStringList lines = outbox.filter(" to " + recipient + ':');
    return lines.isEmpty() ? QString() : lines.last().section(' ', -1);
}

QString signUp(DrivenApp& app, const BackendProgram& backend, const QString& name, const QString& mobile,
               const QString& email) {
    // The result is not looked at: if the title screen never comes, the first tap fails and says
    // so.
    app.shows("TitleUI");
    QStringList form{"tap Action_SignupOpen", "type inpsignname " + name, "type inpmobile " + mobile};
    if (!email.isEmpty()) form << "type inpsignnemail " + email;
    const QString filled = app.run(form << "tap tglSinupT_C" << "tap Action_SignUp");
    return filled == "ok" ? enterCode(app, backend, mobile, "inpOtp", "Action_Otp_Ok") : filled;
}

QString logIn(DrivenApp& app, const BackendProgram& backend, const QString& mobile) {
    app.shows("TitleUI");
    const QString filled =
        app.run({"tap AA_Show_LoginUI", "type inpEnterMobileNo " + mobile, "tap AA_LoginButtonClick"});
    return filled == "ok" ? enterCode(app, backend, mobile, "inpLoginOtp", "AA_Login_Otp_Ok") : filled;
}

QString deposit(DrivenApp& app, const QString& gateway, const QString& amount, const QString& choice) {
    return app.run({"tap Action_AddWallete_Open", "tap Show_AddMoney:" + gateway, "type addAmount " + amount,
                    "tap OnAddMoneyButtonClick", "tap choose:" + choice});
}

} // namespace marvolt::testing
