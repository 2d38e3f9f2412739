// The lobby. It owns one small class for each of its concerns, runs their start, and minds the app's comings
// and goings.
#pragma once

#include "lobby/account/FacebookSignIn.h"
#include "lobby/account/LoginFlow.h"
#include "lobby/account/PasswordFlows.h"
#include "lobby/account/SessionKeeper.h"
#include "lobby/account/SignUpFlow.h"
#include "lobby/core/Balances.h"
#include "lobby/core/LobbyApi.h"
#include "lobby/core/LobbyConfiguration.h"
#include "lobby/core/LobbySocket.h"
#include "lobby/launcher/OfflineLauncher.h"
#include "lobby/launcher/PrivateTables.h"
#include "lobby/launcher/PublicTables.h"
#include "lobby/outside/Analytics.h"
#include "lobby/profile/AvtarSelectionScreen.h"
#include "lobby/profile/EmailVerification.h"
#include "lobby/profile/Outreach.h"
#include "lobby/profile/PlayerProfile.h"
#include "lobby/profile/PlayerSettings.h"

namespace marvolt {

class TitleScreen : public Behaviour {
    Q_OBJECT
    MARVOLT_MODEL(TitleScreen)
    MARVOLT_WIDGET(marvolt::Node, TitleUI)
    MARVOLT_WIDGET(marvolt::Panel, LobbyUI)
    MARVOLT_WIDGET(marvolt::Panel, ExitUI)
    MARVOLT_WIDGET(marvolt::Panel, ComingSoonUI)

public:
    explicit TitleScreen(App& app);
    void begin();

    /// Reads the user record and the balances anew.
    void RefreshData() { session.RefreshData(); }
    /// For when the server has ended the session.
    void DeleteSession() { session.DeleteSession(); }

    Q_INVOKABLE void Action_Exit_Yes();
    Q_INVOKABLE void Actoin_Exit_No();
    Q_INVOKABLE void Action_ComingSoon_Open();
    Q_INVOKABLE void Action_ComingSoon_Close();
    Q_INVOKABLE void AAAA_LoadSnakeAndLader();
    void GoInBackground() { onPause(true); }
    void ComeInForground() { onPause(false); }

    // Developers' probes, which no flow calls.
    static QImage CaptureSS();
    static QString JsonToString(const QString& target, const QString& pattern);
    static FacebookEventData AAAAAAA() { return {150, "Registeration Completed"}; }

    App& app;
    const bool ISDeveloperMode;
    LobbyApi api{app};
    AppsFlyerData appsFlyerData;
    FacebookEventData fbdata;

    // News for the folders above the lobby.
    Event<AppConfiguration> configurationRead;
    Event<> userRecordStored;
    /// The game server's connection is gone, and the boot scene is about to load.
    Event<> socketLost;

    AvtarSelectionScreen& avatars;
    LobbySocket socket{*this};
    LobbyConfiguration configuration{*this};
    Balances balances{*this};
    SessionKeeper session{*this};
    LoginFlow login{*this};
    SignUpFlow signUp{*this};
    FacebookSignIn facebook{*this};
    PasswordFlows passwords{*this};
    PlayerProfile profile{*this};
    EmailVerification email{*this};
    PlayerSettings settings{*this};
    Outreach outreach{*this};
    OfflineLauncher offline{*this};
    PublicTables publicTables{*this};
    PrivateTables privateTables{*this};

    MARVOLT_EXPOSE(marvolt::AvtarSelectionScreen, avatars)
    MARVOLT_EXPOSE(marvolt::LobbySocket, socket)
    MARVOLT_EXPOSE(marvolt::Balances, balances)
    MARVOLT_EXPOSE(marvolt::SessionKeeper, session)
    MARVOLT_EXPOSE(marvolt::LoginFlow, login)
    MARVOLT_EXPOSE(marvolt::SignUpFlow, signUp)
    MARVOLT_EXPOSE(marvolt::FacebookSignIn, facebook)
    MARVOLT_EXPOSE(marvolt::PasswordFlows, passwords)
    MARVOLT_EXPOSE(marvolt::PlayerProfile, profile)
    MARVOLT_EXPOSE(marvolt::EmailVerification, email)
    MARVOLT_EXPOSE(marvolt::PlayerSettings, settings)
    MARVOLT_EXPOSE(marvolt::Outreach, outreach)
    MARVOLT_EXPOSE(marvolt::OfflineLauncher, offline)
    MARVOLT_EXPOSE(marvolt::PublicTables, publicTables)
    MARVOLT_EXPOSE(marvolt::PrivateTables, privateTables)

private:
    Routine Start();
    void onPause(bool paused);
    void onFocus(bool focused);

    /// When the app left the screen, in real time. Judging a return clears it, so each is judged once.
    std::optional<Seconds> ExitTime;
};

} // namespace marvolt
