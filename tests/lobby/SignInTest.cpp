/*
 * Takes a player through every way of getting in, by sign-up, login code or Facebook, and through
 * changes of the password. Codes are read from the world's outbox, as the real server sent them,
 * and each step is judged by the page that is on screen. A step that was begun is kept by the
 * phone, so several tests restart it or reload the lobby and expect to resume there. The last test
 * looks at the requests instead and pins the names and order of the fields in each form.
 */
#include "lobby/LobbyFixture.h"
#include "platform/Pictures.h"

namespace marvolt::testing {
namespace {

using ::testing::Contains;
using SignIn = LobbyFixture;

TEST_F(SignIn, SignsUpThroughBothCodes) {
    TitleScreen& title = openLobby();
    ASSERT_TRUE(onScreen(title.TitleUI));
    // Giving an address adds a second code, sent by mail, to the one sent to the number.
    submitSignUp("asha@marvolt.example");
    ASSERT_TRUE(onScreen(title.signUp.OtpUI));
    enterSignUpCode();

    EXPECT_TRUE(title.LobbyUI.visible() && title.socket.ISRegistred && !overlayIsUp());
    EXPECT_EQ(title.profile.txtfullname.text(), "Asha Rao");
    EXPECT_EQ(title.balances.txtTotalBalance.text(), "500");
    EXPECT_TRUE(title.profile.ProfileImage.hasPicture());
    EXPECT_EQ(lastEvent(standIns().attribution.journal),
              R"(af_complete_registration {"af_registration_method":"NormalSignup"})");
    EXPECT_EQ(lastEvent(standIns().appEvents.journal, "logEvent"),
              R"(fb_mobile_complete_registration {"fb_registration_method":"Registeration Completed"})");

    // The lobby already opened without the mailed code, so this step can be skipped but is asked
    // again at the next start.
    EmailVerification& email = openLobby().email;
    ASSERT_TRUE(email.emailOtpUI.visible()) << "the step comes back until it is finished";
    EXPECT_TRUE(email.EmailSkipButton.visible() && !email.EmailCloseButton.visible());
    // Tried before the code is typed, to see that the refusal is also told in a toast.
    email.Action_Verify_Email_Otp();
    settle();
    EXPECT_THAT(phone.toasts, Contains(email.txtVerifyemaiOTPInfo.text()));
    email.inpOtpEmail.setText(codeSentTo(world.outbox, "asha@marvolt.example"));
    email.Action_Verify_Email_Otp();
    settle();
    // The confirmation waits for its OK button; the page closes only after that.
    app().warning.OnOkButtonClick();
    settle();
    EXPECT_TRUE(app().defaults.EMAIL_VERIFIED.get());
    EXPECT_FALSE(email.emailOtpUI.visible() || overlayIsUp());
}

TEST_F(SignIn, OpensTheLobbyEvenWhenTheMailCannotBeSent) {
    // Scripted before the sign-up, because the mail is requested on the way into the lobby. Its
    // failure must neither keep the lobby closed nor leave the overlay up.
    phone.network.script("resend_verify_email", "");
    openLobby();
    submitSignUp("asha@marvolt.example");
    enterSignUpCode();
    EXPECT_TRUE(lobby().LobbyUI.visible());
    EXPECT_FALSE(overlayIsUp());
}

TEST_F(SignIn, ResumesAnUnfinishedSignInAfterARestart) {
    openLobby();
    submitSignUp();
    phone.restart();
    ASSERT_TRUE(onScreen(openLobby().signUp.OtpUI));
    // Closing the page gives the step up, so the next start shows the title and not the code page
    // again.
    lobby().signUp.Action_OtpClose();

    phone.restart();
    ASSERT_TRUE(onScreen(openLobby().TitleUI));
    requestLogin(mobile);
    phone.restart();
    ASSERT_TRUE(onScreen(openLobby().login.LoginOtpUI));
    // There was one tap on login but there are two requests, since the restarted lobby asks for
    // the login again in order to resume.
    EXPECT_EQ(phone.network.requestsTo("login").size(), 2U);

    enterLoginCode("0");
    EXPECT_FALSE(lobby().login.messageOtp.text().isEmpty() || lobby().LobbyUI.visible());
    int joins = 0;
    // Counts the frames that name the event "join"; the closing quote keeps "joined" out. The
    // comma makes the filter return true for every frame.
    phone.network.filter = [&](auto, QString& frame) { return joins += frame.contains("\"join\""), true; };
    enterLoginCode(codeSentTo(world.outbox, mobile));
    // The filter refers to a local of this test while the phone outlives it, so it is removed
    // before the test ends.
    phone.network.filter = {};
    EXPECT_TRUE(lobby().LobbyUI.visible());
    EXPECT_EQ(joins, 1) << "the join of the unfinished session does not count";
    EXPECT_EQ(lastEvent(standIns().attribution.journal), R"(af_login {"af_login":"loginwithOTP"})");
}

TEST_F(SignIn, AllowsOneResendOfTheSignUpCode) {
    const Button& resend = openLobby().signUp.btnotpresend;
    submitSignUp();
    // The label reads 59 when the first wait is over, and 58 seconds later the button is free.
    EXPECT_EQ(resend.text(), "RESEND (59)");
    EXPECT_FALSE(resend.interactable());
    world.advance(58);
    ASSERT_TRUE(resend.interactable());
    lobby().signUp.Action_Otp_Resend();
    // Longer than the first wait, so a button that was only counting down would be free again. The
    // bare label without a number marks the resend as used up, yet the code can still be entered.
    world.advance(61);
    EXPECT_EQ(resend.text(), "RESEND");
    EXPECT_FALSE(resend.interactable());
    enterSignUpCode();
    EXPECT_TRUE(lobby().LobbyUI.visible());
}

TEST_F(SignIn, GoesThroughFacebookAndRestoresTheTimeScale) {
    openLobby();
    // A cancelled dialog must undo what opening it did: time runs at its normal scale, the overlay
    // is gone and the server was not asked.
    answerFacebook("Cancel");
    EXPECT_EQ(app().clock.timeScale(), 1);
    EXPECT_TRUE(phone.network.requestsTo("fb_login").empty() && !overlayIsUp());

    answerFacebook("Accept");
    SignUpFlow& flow = lobby().signUp;
    ASSERT_TRUE(onScreen(flow.FacbookSignUpUI));
    EXPECT_EQ(flow.inpfbname.text(), "Sam Sample");
    flow.inpfbphone.setText(mobile);
    flow.tglFBSinupT_C.setIsOn(true);
    flow.Action_FB_Signup();
    settle();
    // The Facebook picture is uploaded with the form, so its width is read from the sent bytes and
    // not from the page.
    EXPECT_EQ(decodePicture(lastForm("signup").bytes("profile_pic")).width(), 128);
    flow.Action_OtpClose();

    // The account exists by now but its number was never confirmed, so the same login leads to the
    // code page and no longer to the sign-up form.
    answerFacebook("Accept");
    ASSERT_TRUE(onScreen(flow.OtpUI)) << "the number is still unconfirmed";
    enterSignUpCode();
    lobby().session.Action_LogOut();
    // Logging out of the game ends the Facebook login too.
    EXPECT_FALSE(phone.platform().social.isLoggedIn());

    openLobby();
    answerFacebook("Accept");
    EXPECT_TRUE(lobby().LobbyUI.visible() && lobby().socket.ISRegistred);
    // An account that came through Facebook is not offered a change of password.
    EXPECT_FALSE(openLobby().passwords.btnchangepws.visible());
}

TEST_F(SignIn, StoresNothingOfARecordThatIsNotWhole) {
    openSignedIn();
    // A true answer from the server serves as the base, so each case below is wrong in one member
    // only.
    const Json good = world.post("auto_login", {{"token", player.token}})["data"];
    for (const auto& [key, value] : Json::Object{{"email", nullptr},
                                                 {"main_wallet", "lots"},
                                                 {"otp_verified", 7},
                                                 {"total_match", -1},
                                                 {"token", ""}}) {
        SCOPED_TRACE(key.toStdString());
        // Works on a copy, so one case does not spoil the next. The changed username is the probe:
        // if it were stored before the bad member was noticed, the name would no longer be "Asha".
        const Json broken = Json(good).set("username", "Other").set(key, value);
        phone.network.script("auto_login", backend::success("", broken).compact());
        phone.toasts.clear();
        lobby().RefreshData();
        settle();
        EXPECT_EQ(app().defaults.USERNAME.get(), "Asha");
        EXPECT_EQ(phone.toasts, QStringList{"Somthing went wrong!!!"});
        EXPECT_FALSE(overlayIsUp());
    }
}

TEST_F(SignIn, ResetsAndThenChangesThePassword) {
    PasswordFlows& flow = openSignedIn().passwords;
    flow.Action_ForgotOpen();
    flow.inpforgotMobileNo.setText(player.account.mobile);
    flow.Action_Forgot_SentOTP();
    settle();
    EXPECT_FALSE(flow.txtOTPinfo.refusal()) << "a code that was sent is news, not a refusal";
    // The number is altered after the code was sent. The reset still succeeds, so it must use the
    // number that the code was meant for and not what the field says now.
    flow.inpforgotMobileNo.setText("1");
    flow.inpForgotOtp.setText(codeSentTo(world.outbox, player.account.mobile));

    const auto reset = [&](const char* first, const char* second) {
        flow.ForgotinpCPNewPws1.setText(first);
        flow.ForgotinpCPNewPws2.setText(second);
        flow.Action_ChangePassOtp();
        settle();
        return flow.FogotChangePassInfotext.text();
    };
    EXPECT_EQ(reset("secret1", ""), "Please fill all the details");
    EXPECT_EQ(reset("secret1", "secret2"), "Password & repeat password not match");
    reset("secret1", "secret1");
    EXPECT_TRUE(onScreen(flow.FOrgotSuccessUI));

    // The new password is fixed, so only the old one and the repetition vary. The prefix shows
    // whether the text was marked as a refusal, which the words alone would not prove.
    const auto change = [&](const char* old, const char* repeated) {
        flow.inpCPOldPws.setText(old);
        flow.inpCPNewPws1.setText("secret2");
        flow.inpCPNewPws2.setText(repeated);
        flow.Action_Change_Password();
        settle();
        return (flow.txtChangePwsinfo.refusal() ? "refused: " : "news: ") + flow.txtChangePwsinfo.text();
    };
    // Each refusal is told as one, whether the app or the server makes it.
    EXPECT_EQ(change("", "secret2"), "refused: Details Missing");
    EXPECT_EQ(change("secret1", "other"), "refused: Both password not match");
    EXPECT_EQ(change("wrong", "secret2"), "refused: The old password is not right.");
    // That "secret1" passes as the old password also proves that the reset above reached the
    // server.
    EXPECT_EQ(change("secret1", "secret2"), "news: Your password has been changed.");
    phone.network.online = false;
    // The old password is right this time, so only the lost connection can be the reason for the
    // refusal.
    EXPECT_EQ(change("secret2", "secret2"), "refused: Password Change failed");
}

TEST_F(SignIn, SendsEveryFormWithItsFieldsInOrder) {
    phone.settings.developerMode = true;
    phone.restart();
    TitleScreen& title = openLobby();
    // The system set here stays set for the cases that follow, so their order in the table
    // matters.
    const auto withoutPushId = [&](DeviceFacts::System system) {
        phone.preferences.deleteKey("pushid");
        phone.device.given.system = system;
    };
    // The shared parts carry their own blanks, at the end of the person and login parts and at the
    // start of the device part, so that joining them leaves one blank between names.
    const QString person = "email mobile_no name app_version referral_code username profile_pic ";
    const QString device = " deviceName deviceModel os processorType systemMemorySize session-data";
    const QString login = "mobile_no device_id platform ";
    title.signUp.inpfbname.setText("Sam");
    title.signUp.tglFBSinupT_C.setIsOn(true);
    PasswordFlows& passwords = title.passwords;
    // With something in every field and both new passwords equal, the app's own checks let the
    // requests go out. Whether the server accepts them does not matter here.
    for (Input* input :
         {&passwords.inpforgotMobileNo, &passwords.ForgotinpCPNewPws1, &passwords.ForgotinpCPNewPws2,
          &passwords.inpCPOldPws, &passwords.inpCPNewPws1, &passwords.inpCPNewPws2})
        input->setText("1");

    struct Case {
        QString path;
        std::function<void()> send;
        QString fields;
    };
    // Where the two ids appsflyer_id and onesignal_id stand depends on the form, the system and
    // the stored push id, hence the repeated login and signup cases. The avatar list is the one
    // form without session-data.
    const std::vector<Case> cases{
        {"login", [&] { requestLogin("1"); }, login + "appsflyer_id onesignal_id" + device},
        {"login", [&] { withoutPushId(DeviceFacts::System::Android), requestLogin("1"); },
         login + "onesignal_id appsflyer_id" + device},
        {"fb_login", [&] { answerFacebook("Accept"); },
         "facebook_id access_token app_version device_id onesignal_id platform" + device},
        {"signup", [&] { title.signUp.Action_FB_Signup(); },
         person + "facebook_id access_token platform device_id onesignal_id" + device},
        {"signup", [&] { submitSignUp(); }, person + "platform device_id onesignal_id appsflyer_id" + device},
        {"signup", [&] { withoutPushId(DeviceFacts::System::Other), submitSignUp("a@b.example"); },
         person + "platform device_id appsflyer_id onesignal_id" + device},
        {"send_otp", [&] { title.signUp.Action_Otp_Resend(); }, "token session-data"},
        {"otp_verify", [&] { enterLoginCode("1"); }, "token otp session-data"},
        {"otp_verify", [&] { enterSignUpCode(); }, "token numeric_id session-data otp"},
        {"resend_verify_email", [&] { title.email.Action_Resent_Verify_Email(); },
         "email token session-data"},
        {"email-verification", [&] { title.email.Action_Verify_Email_Otp(); }, "token otp session-data"},
        {"auto_login", [&] { title.RefreshData(); }, "token session-data"},
        {"get-otp", [&] { passwords.Action_Forgot_SentOTP(); }, "mobile_no session-data"},
        {"otp-pass-reset", [&] { passwords.Action_ChangePassOtp(); }, "mobile_no otp password session-data"},
        {"password_update", [&] { passwords.Action_Change_Password(); },
         "token old_password new_password session-data"},
        {"profile_update", [&] { title.settings.ChangeSettings_Notification(); },
         "token push_status session-data"},
        {"avatar", [&] { title.avatars.Show(); }, "token"},
    };
    for (const Case& form : cases) {
        // The requests of earlier cases are dropped, so a form that is not sent gives an empty
        // list and fails, instead of matching an older request to the same path.
        phone.network.requests.clear();
        form.send();
        settle();
        EXPECT_EQ(lastForm(form.path).names().join(' '), form.fields) << form.path.toStdString();
    }
}

} // namespace
} // namespace marvolt::testing
