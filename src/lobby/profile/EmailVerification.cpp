/*
 * Asks the server to mail a code, then checks the code that the player types in. Where the step
 * stands is kept in the preferences as one word, and CheckEmailOtpStatus reads it back to decide
 * whether the code panel shows. The session's IsSignUp tells showCodePanel where the player came
 * from, so it has to be set before a code is requested. Both the first code and a repeated one go
 * through Email_Verfy_Process.
 */
#include "lobby/profile/EmailVerification.h"

#include "lobby/TitleScreen.h"

namespace marvolt {
namespace {

constexpr auto progressKey = "emailOtp";
// These words are stored on the device, so a changed spelling would no longer match what earlier
// runs have saved.
constexpr auto pending = "NotVerify";
constexpr auto verified = "Verify";
constexpr auto skipped = "skip";

} // namespace

EmailVerification::EmailVerification(TitleScreen& lobby) : LobbyConcern(lobby) {
    EmailCloseButton.hide();
}

void EmailVerification::setProgress(const QString& progress) {
    app_.prefs.setString(progressKey, progress);
    // Saved at once, so that the step is found again even if the app ends while the player is
    // looking for the mail.
    app_.prefs.save();
}

void EmailVerification::CheckEmailOtpStatus() {
    const QString progress = app_.prefs.getString(progressKey);
    if (progress == verified || progress == skipped) emailOtpUI.hide();
    // An empty word means that no code was ever asked for, and the panel is then left as it is.
    if (progress != pending) return;
    inpOtpEmail.clear();
    showCodePanel();
}

void EmailVerification::showCodePanel() {
    const QString origin = lobby_.session.IsSignUp.get();
    // IsSignUp holds a word, not a flag. "true" offers Skip and hides Close, "profile" does the
    // reverse, and any other value leaves both buttons as they were.
    if (origin == "true" || origin == "profile") {
        EmailSkipButton.setVisible(origin == "true");
        EmailCloseButton.setVisible(origin == "profile");
    }
    emailOtpUI.show();
}

void EmailVerification::Action_Email_Veri_Open() {
    open(VerifyEmailUI);
    inpVerifyEmail.setText(defaults_.EMAIL.get());
    txtVerifyemailInfo.clear();
    EmailSkipButton.hide();
    inpOtpEmail.clear();
    EmailCloseButton.show();
}

void EmailVerification::Action_Verify_Email() {
    tap();
    // Has to come before the request, because showCodePanel reads it once the reply is there.
    lobby_.session.IsSignUp.set("profile");
    start(Email_Verfy_Process(inpVerifyEmail.text()));
}

void EmailVerification::Action_Resent_Verify_Email() {
    tap();
    inpOtpEmail.clear();
    start(Email_Verfy_Process(defaults_.EMAIL.get()));
}

Routine EmailVerification::sendFirstCode() {
    const QString address = defaults_.EMAIL.get();
    if (!address.isEmpty()) {
        // Set before the mail is requested, so that the step comes back even when the request
        // fails.
        setProgress(pending);
        co_await Email_Verfy_Process(address);
    }
    // The account is good whether or not the mail could be sent.
    hideLoading();
    lobby_.LobbyUI.show();
}

Routine EmailVerification::Email_Verfy_Process(QString email) {
    if (email.isEmpty()) co_return txtVerifyemailInfo.setText("Please Enter Valid Email ID.");

    showLoading();
    const Reply reply =
        co_await api_.postAsGuest("resend_verify_email", {{"email", email}, {"token", api_.token()}});
    if (!reply.succeeded()) {
        // An empty reply has no message to show, so the text on the panel stays.
        if (!reply.empty()) txtVerifyemailInfo.setText(reply.message);
        co_return app_.hud.HudHideFailed();
    }
    txtVerifyemaiOTPInfo.report(reply.message, true);
    EmailOtp_ResendTimer.start();
    // Asking for a code makes the step pending again, even after it was skipped.
    setProgress(pending);
    showCodePanel();
    lobby_.LobbyUI.show();
    app_.hud.HudHideSuccess();
}

void EmailVerification::Action_Verify_Email_Otp() {
    tap();
    start(Email_otp_Verfy_Process());
}

Routine EmailVerification::Email_otp_Verfy_Process() {
    showLoading();
    const Reply reply = co_await api_.post("email-verification", {{"otp", inpOtpEmail.text()}});
    hideLoading();

    // Tested first, so that a lost connection never reaches the last branch, which ends the
    // session. Progress stays as it was, and the player can try again.
    if (reply.empty()) {
        notify(Constant::somethingWentWrong);
    } else if (reply.succeeded()) {
        setProgress(verified);
        emailOtpUI.hide();
        // The panels behind the message are closed only when the player confirms it.
        app_.warning.Show_Email("Email Verified Successfully", {[this] { OnOkButtonClick(); }});
    } else if (reply.status == 0) {
        // Status 0 is treated as a refused code: the panel stays open for another try.
        txtVerifyemaiOTPInfo.setText(reply.message);
        setProgress(pending);
        notify(reply.message);
    } else {
        lobby_.DeleteSession();
    }
}

void EmailVerification::OnOkButtonClick() {
    lobby_.RefreshData();
    for (Panel* panel : {&lobby_.profile.ProfileUI, &VerifyEmailUI, &emailOtpUI}) panel->hide();
    lobby_.LobbyUI.show();
}

void EmailVerification::Action_Skip_Email_Verification() {
    txtVerifyemailInfo.clear();
    // The skip is remembered, so CheckEmailOtpStatus won't bring the panel back until another code
    // is requested.
    setProgress(skipped);
    close(emailOtpUI);
    lobby_.LobbyUI.show();
}

} // namespace marvolt
