/*
 * Drives the lobby's ways into a game, offline, public and private, and checks which scene opens
 * and what the hand-over holds by then. A test sets the controls, calls the button's action, lets
 * the world's time run and then waits for the table's scene. The hand-over belongs to the app and
 * not to the lobby, so it outlasts the change of scene, and a second launch in one test starts
 * from what the first one left. A launch replaces the lobby, so tests open it again before they go
 * on. Closed hours, a short balance and a failed session check are covered as grounds for staying
 * in the lobby.
 */
#include "lobby/LobbyFixture.h"

namespace marvolt::testing {
namespace {

/// The tables are empty scenes here, so that the hand-over is seen as the lobby left it.
struct Launch : LobbyFixture {
    Launch() {
        // The tables are registered before the lobby opens, because a lobby can head for a table
        // during its own start, without a tap.
        for (const int table :
             {SceneNumber::offlineTable, SceneNumber::fourTokenTable, SceneNumber::twoTokenTable})
            app().scenes.add(table, "", [this] { return std::make_unique<Scene>(app().clock, ""); });
        openSignedIn();
    }

    // A live view and not a copy: after each launch it shows what that launch wrote.
    const HandOver& handOver = app().handOver;
};

// Both open spans leave out their end points: 00:00:00 to 03:00:00 and 06:00:00 to 23:59:59. So
// 02:59:59 is still open while 03:00:00 is closed, and 06:00:00 is closed while 06:00:01 is open.
TEST(PlayingHours, ExcludeTheirBounds) {
    for (const char* time : {"00:00:01", "02:59:59", "06:00:01", "23:59:58"})
        EXPECT_TRUE(isWithinPlayingHours(QTime::fromString(time))) << time;
    for (const char* time : {"00:00:00", "03:00:00", "04:30:00", "06:00:00", "23:59:59"})
        EXPECT_FALSE(isWithinPlayingHours(QTime::fromString(time))) << time;
}

TEST_F(Launch, FollowsTheServersClockIntoTheClosedHours) {
    // Ten seconds before closing. The lobby's start uses up 3 of them, so the first tap comes at
    // 02:59:53 and is let through; 10 more seconds lead to 03:00:03, where the private tables are
    // refused.
    world.timeline.setUnixMilliseconds(QDateTime(QDate(2026, 1, 5), QTime(2, 59, 50)).toMSecsSinceEpoch());
    // The clock is set first and the lobby is loaded afresh after it, so that this lobby starts on
    // the new time.
    PublicTables& tables = openLobby().publicTables;
    tables.Action_Open_Random_Money("QuickMatch");
    EXPECT_TRUE(tables.QuickMatchUI.visible() && !tables.TimingUI.visible());
    world.advance(10);
    lobby().privateTables.Action_Private_Open();
    EXPECT_TRUE(tables.TimingUI.visible() && !lobby().privateTables.PrivateRoomUI.visible());
}

TEST_F(Launch, HandsOverOfflineGames) {
    OfflineLauncher& offline = lobby().offline;
    offline.Action_SelectMode(1);
    offline.Action_SelectPlayers(4);
    offline.Action_Select_Color(3);
    ASSERT_TRUE(phone.reaches(SceneNumber::offlineTable));
    EXPECT_EQ(std::tuple(handOver.GameMode, handOver.NoOfPlayer, handOver.LocalColor),
              std::tuple(GAMEMODE::LOCAL, 4, 3));

    // Choosing a colour against the computer launches nothing yet, so the overlay stays down until
    // OK is pressed. The lobby is fetched anew because the launch above left the old one.
    openLobby().offline.AIColorToggle[2].setIsOn(true);
    EXPECT_FALSE(overlayIsUp());
    lobby().offline.Action_AIColor_OK();
    ASSERT_TRUE(phone.reaches(SceneNumber::offlineTable));
    EXPECT_EQ(std::tuple(handOver.GameMode, handOver.NoOfPlayer, handOver.LocalColor),
              std::tuple(GAMEMODE::AIMODE, 4, 2));
}

TEST_F(Launch, HandsOverPublicTablesThatThePlayerCanPayFor) {
    PublicTables& tables = lobby().publicTables;
    // Entry 1 stands for four players, as RandomJoinPlayer shows below. The change also refills
    // the amounts, those of the private tables included.
    tables.dropdownMoneyPlayer.setValue(1);
    tables.Action_A_Change_Public_PlayerBatAmount();
    EXPECT_EQ(lobby().privateTables.dropdownCreateAmount.options().constLast(), "1000");
    tables.MoneyColorToggles[1].setIsOn(true);
    // Entry 6 is beyond the player's means and ends in a toast. Entry 5 is 500, which can be paid.
    tables.dropdownMoneyAmount.setValue(6);
    tables.Action_Join_Random_Money();
    settle();
    EXPECT_EQ(phone.toasts, QStringList{"Not enough amount in both wallet to play the game."});

    tables.dropdownMoneyAmount.setValue(5);
    tables.Action_Join_Random_Money();
    ASSERT_TRUE(phone.reaches(SceneNumber::fourTokenTable));
    EXPECT_EQ(std::tuple(handOver.ISRandomJoin, handOver.RandomJoinPlayer, handOver.RandomJoinAmount,
                         handOver.QuickTokens),
              std::tuple(true, 4, 500, 4));
    // The colour of the toggle switched on above is remembered for later games.
    EXPECT_EQ(app().defaults.LASTCOLOR.get(), 1);

    openLobby().publicTables.Action_Quick_Random_Money();
    ASSERT_TRUE(phone.reaches(SceneNumber::twoTokenTable));
    EXPECT_EQ(std::tuple(handOver.ISQuickJoin, handOver.QuickJoinPlayer, handOver.QuickJoinAmount,
                         handOver.QuickTokens),
              std::tuple(true, 2, 10, 2));
    // The hand-over still held the random join of the first launch, so a quick join must not leave
    // that flag standing, or the table would see both.
    EXPECT_FALSE(handOver.ISRandomJoin);
}

/// What the app writes to the window's log while it lives.
struct WindowLog {
    // Qt takes a plain function here, which cannot carry an object along; that is why the lines
    // are kept in a static list. While this object lives, the earlier handler is not called.
    WindowLog() { previous = qInstallMessageHandler(&WindowLog::keep); }
    ~WindowLog() {
        // The handler goes back before the list is emptied, so the next WindowLog starts with no
        // lines. Two of them must not overlap, since the inner one would clear the lines of the
        // outer.
        qInstallMessageHandler(previous);
        lines().clear();
    }
    static QStringList& lines() {
        static QStringList written;
        return written;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& line) { lines() << line; }
    QtMessageHandler previous;
};

TEST_F(Launch, ShowsWorkWhileTheSessionIsCheckedAndSaysSoWhenTheCheckFails) {
    PublicTables& tables = lobby().publicTables;
    const WindowLog log;
    // A refusal with a message is shown in the server's words. A status without a message, and an
    // answer that is not JSON, both fall back to the general notice.
    const struct {
        const char* reply;
        const char* notice;
    } cases[] = {{R"({"status": 0, "message": "Please try again later."})", "Please try again later."},
                 {R"({"status": 2})", Constant::somethingWentWrong},
                 {"<html>Bad gateway</html>", Constant::somethingWentWrong}};
    for (const auto& [reply, notice] : cases) {
        SCOPED_TRACE(reply);
        phone.toasts.clear();
        phone.network.script("auto_login", reply);
        tables.Action_Join_Random_Money();
        // Checked before any time passes, so the overlay must come from the tap itself and not
        // from the answer.
        EXPECT_TRUE(overlayIsUp()) << "the tap shows that it was taken";
        settle();
        EXPECT_FALSE(overlayIsUp());
        EXPECT_EQ(phone.toasts, QStringList{notice});
        EXPECT_EQ(app().scenes.activeNumber(), SceneNumber::lobby);
    }
    // A refusal is an answer; an error page is not, and the log says which request it spoiled.
    EXPECT_EQ(WindowLog::lines().filter("The answer to /api/auto_login holds no status").size(), 1)
        << WindowLog::lines().join('\n').toStdString();
    phone.network.online = false;
    tables.Action_Join_Random_Money();
    settle();
    EXPECT_EQ(WindowLog::lines().filter("No answer to /api/auto_login: No connection").size(), 1);
    phone.network.online = true;

    // A server that never answers: the overlay's watchdog gives up for the check.
    phone.network.withhold("auto_login");
    // The overlay is still up after 30.9 seconds and the latency notice is there after 31.1, so
    // the limit lies between the two. The last check makes sure that giving up does not launch the
    // table after all.
    tables.Action_Quick_Random_Money();
    world.advance(30.9);
    EXPECT_TRUE(overlayIsUp());
    world.advance(0.2);
    EXPECT_TRUE(app().networkLatency.canvas.visible());
    EXPECT_FALSE(phone.reaches(SceneNumber::twoTokenTable, 10));
}

TEST_F(Launch, CreatesSharesAndJoinsAPrivateTable) {
    PrivateTables& tables = lobby().privateTables;
    tables.Action_Create_Room();
    settle();
    ASSERT_TRUE(tables.CreatedRoomUI.visible() && !overlayIsUp());
    const QString code = tables.txtCreatedRoomCode.text();
    tables.Action_Created_RoomClick();
    EXPECT_EQ(phone.device.clipboard, code);
    tables.Action_Created_RoomShare();
    EXPECT_EQ(phone.platform().sheet.body(), "Join the room with " + code);

    // With no code typed the tap must lead nowhere. The same action then works once a code is in
    // the field.
    tables.Action_Pvt_Join_Room();
    EXPECT_FALSE(phone.reaches(SceneNumber::fourTokenTable, 1)) << "no code is typed";
    tables.inpjoinroom.setText("123456");
    tables.Action_Pvt_Join_Room();
    ASSERT_TRUE(phone.reaches(SceneNumber::fourTokenTable));
    EXPECT_EQ(handOver.RoomCode, "123456");
}

TEST_F(Launch, ReturnsToARunningTable) {
    // Rewrites the server's frame in place: the text before the first bracket stays, and the
    // payload becomes a player who is already at a table with two tokens. It must be set before
    // the lobby opens, whose start reads that frame.
    phone.network.filter = [](auto, QString& frame) {
        if (frame.contains("\"joined\""))
            frame = frame.left(frame.indexOf('[')) +
                    R"([{"status":1,"server_time":"1","joined":1,"no_of_tokens":2}])";
        return true;
    };
    openLobby();
    EXPECT_TRUE(handOver.AlreadyJoined && overlayIsUp());
    EXPECT_TRUE(phone.reaches(SceneNumber::twoTokenTable, 2));
}

} // namespace
} // namespace marvolt::testing
