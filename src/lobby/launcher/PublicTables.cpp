/*
 * Takes the player from the lobby to a public table. Opening a panel depends on the playing hours,
 * measured on the server's clock; joining then goes through the automatic login to `prepare`,
 * which writes the choices to the hand-over record and checks the balance. The classic game uses
 * four tokens and the quick one two, each with its own scene. The fee lists of the private tables
 * are filled here as well.
 */
#include "lobby/launcher/PublicTables.h"

#include "lobby/TitleScreen.h"

namespace marvolt {

bool isWithinPlayingHours(QTime time) {
    // The bounds are strict: 02:59:59 is open and 03:00:00 closed, 06:00:00 is still closed and
    // 06:00:01 open. The range is in two parts because it runs across midnight.
    return (time > QTime(6, 0) && time < QTime(23, 59, 59)) || (time > QTime(0, 0) && time < QTime(3, 0));
}

PublicTables::PublicTables(TitleScreen& lobby) : Launcher(lobby) {
    MoneyColorToggles.front().setIsOn(true);
    QuickColorToggles.front().setIsOn(true);
}

void PublicTables::AddValuesInDropDown() {
    dropdownMoneyPlayer.fill({"1 TO 1", "4 PLAYERS"});
    // These entries are bare numbers because their text is converted to the player count; the
    // public list is judged by its position instead.
    lobby_.privateTables.dropdownCreatePlayer.fill({"2", "4"});
    // Matches the first entries above, which are for two players.
    offerFees(false);
    dropdownQuickPlayer.fill({"1 TO 1"});
    dropdownQuickAmount.fill({"10", "20", "50", "100", "200", "300", "500", "1000", "1500", "2000", "3000"});
}

void PublicTables::offerFees(bool forFourPlayers) {
    QStringList fees{"20", "50", "100", "200", "300", "500", "1000"};
    if (!forFourPlayers) fees << "2000" << "3000";
    dropdownMoneyAmount.fill(fees);
    lobby_.privateTables.dropdownCreateAmount.fill(fees);
}

bool PublicTables::admitsByPlayingHours() {
    // Until the server has given its time the clock stands at midnight, which lies outside the
    // hours, so the timing panel is shown.
    const bool admitted = lobby_.ISDeveloperMode || isWithinPlayingHours(lobby_.socket.serverdateTime.time());
    if (!admitted) TimingUI.show();
    return admitted;
}

void PublicTables::Action_Open_Random_Money(const QString& MatchType) {
    tap();
    if (!lobby_.ISDeveloperMode) lobby_.configuration.CheckGameVersion();
    if (!admitsByPlayingHours()) return;
    if (MatchType == "QuickMatch") QuickMatchUI.show();
    if (MatchType == "PlayWithMoney") PlayWithMoneyUI.show();
}

void PublicTables::Action_Join_Random_Money() {
    tap();
    lobby_.session.CustomAutoLogin([this] { OnJoinPublicRoomButtonClick(); });
}

void PublicTables::Action_Quick_Random_Money() {
    tap();
    lobby_.session.CustomAutoLogin([this] { OnJoinQuickRoomButtonClick(); });
}

bool PublicTables::prepare(int tokens, const ColorToggles& colors, const Dropdown& players,
                           const Dropdown& fee) {
    handOver_.GameMode = GAMEMODE::ONLINE;
    handOver_.NoOfToken = tokens;
    takeOnlineColor(colors);
    // The first entry means two players and any later one four. The quick list has a single entry,
    // for two.
    handOver_.NoOfPlayer = players.value() == 0 ? 2 : 4;
    handOver_.BatAmount = fee.selected().toInt();
    // By now the mode, colour, players and fee are already handed over, so a refusal leaves them
    // changed; QuickTokens alone waits for the check.
    if (lobby_.balances.total() < static_cast<float>(handOver_.BatAmount)) {
        notify("Not enough amount in both wallet to play the game.");
        return false;
    }
    handOver_.QuickTokens = tokens;
    return true;
}

void PublicTables::OnJoinPublicRoomButtonClick() {
    if (!prepare(4, MoneyColorToggles, dropdownMoneyPlayer, dropdownMoneyAmount)) return;
    // Reached only when `prepare` succeeds, so a refused attempt leaves the earlier random-join
    // values alone.
    handOver_.RandomJoinAmount = handOver_.BatAmount;
    handOver_.RandomJoinPlayer = handOver_.NoOfPlayer;
    handOver_.ISRandomJoin = true;
    enter(SceneNumber::fourTokenTable);
}

void PublicTables::OnJoinQuickRoomButtonClick() {
    if (!prepare(2, QuickColorToggles, dropdownQuickPlayer, dropdownQuickAmount)) return;
    handOver_.QuickJoinAmount = handOver_.BatAmount;
    handOver_.QuickJoinPlayer = handOver_.NoOfPlayer;
    handOver_.ISQuickJoin = true;
    enter(SceneNumber::twoTokenTable);
}

} // namespace marvolt
