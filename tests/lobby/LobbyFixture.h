// A phone in the lobby, against the real backend.
#pragma once

#include "Testing.h"
#include "app/HomeScene.h"
#include "support/Phone.h"
#include "support/SignUp.h"

namespace marvolt::testing {

// Each test gets a world, a phone and a player of its own. The helpers go through the same fields
// and button actions as a player would, and most end in settle() so that answers have arrived when
// they return.
struct LobbyFixture : ::testing::Test {
    static constexpr auto mobile = "9876543210";

    /// Loads the lobby and lets its start run out.
    TitleScreen& openLobby() {
        phone.open<HomeScene>(SceneNumber::lobby);
        settle();
        return lobby();
    }

    // Adds a new account at each call and replaces player, so a second call in one test signs in
    // somebody else.
    TitleScreen& openSignedIn() {
        player = world.addPlayer("Asha");
        phone.signIn(player);
        return openLobby();
    }

    // Throws std::bad_cast unless the home scene is the current one. Ask again after openLobby()
    // or a restart instead of keeping an older reference.
    TitleScreen& lobby() { return dynamic_cast<HomeScene&>(*app().scenes.current()).lobby; }
    App& app() { return phone.app(); }
    StandIns& standIns() { return phone.platform().standIns; }
    void settle() { world.advance(3); }
    bool overlayIsUp() { return app().hud.Hud.visible(); }
    // A page counts only when it is both visible and at the origin; one that is visible but moved
    // aside does not.
    static bool onScreen(const Node& page) { return page.visible() && page.position().isNull(); }

    void submitSignUp(const QString& email = {}, const QString& referralCode = {}) {
        SignUpFlow& flow = lobby().signUp;
        flow.Action_SignupOpen();
        // The blanks around the name are there to be trimmed: later checks expect "Asha Rao".
        flow.inpsignname.setText(" Asha Rao ");
        flow.inpmobile.setText(mobile);
        flow.inpsignnemail.setText(email);
        flow.inprefcode.setText(referralCode);
        flow.tglSinupT_C.setIsOn(true);
        flow.Action_SignUp();
        settle();
    }

    void enterSignUpCode() {
        // Reads the code from the world's outbox, so a sign-up for this number must have come
        // first.
        lobby().signUp.inpOtp.setText(codeSentTo(world.outbox, mobile));
        lobby().signUp.Action_Otp_Ok();
        settle();
    }

    void requestLogin(const QString& number) {
        lobby().login.AA_Show_LoginUI();
        lobby().login.inpEnterMobileNo.setText(number);
        lobby().login.AA_LoginButtonClick();
        settle();
    }

    void enterLoginCode(const QString& code) {
        lobby().login.inpLoginOtp.setText(code);
        lobby().login.AA_Login_Otp_Ok();
        settle();
    }

    void answerFacebook(const QString& choice) {
        lobby().facebook.Action_FbLogin();
        // The sheet is open as soon as the action returns, so the choice is made without waiting.
        phone.platform().sheet.choose(choice);
        settle();
    }

    // Gives an empty form when nothing was sent to the path, so a missing request fails the
    // comparison instead of reading past the end.
    Form lastForm(const QString& path) {
        const auto requests = phone.network.requestsTo(path);
        return requests.empty() ? Form() : requests.back().form();
    }

    /// Overrides members of the remote configuration, and has the lobby read it.
    void configure(const QByteArray& overrides) {
        replaceFile(world.folder.filePath("app_version.json"), overrides);
        lobby().configuration.CheckGameVersion();
        settle();
    }

    /// The last named event that a stand-in received, as "name values".
    static QString lastEvent(const Journal& journal, const QString& call = "sendEvent") {
        const auto records = journal.records(call);
        return records.empty() ? ""
                               : records.back()["name"].textOr() + ' ' + records.back()["values"].compact();
    }

    // The phone is built from the world, so the world has to be declared first; it is then also
    // destroyed last.
    World world;
    Phone phone{world};
    World::Player player;
};

} // namespace marvolt::testing
