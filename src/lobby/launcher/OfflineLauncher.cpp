/*
 * Fills the shared hand-over record with the seats, mode and colour, and then loads the offline
 * table. The panel for a game against the computer confirms its choices in one go; the other path
 * asks for mode, players and colour in turn, each step writing its answer at once.
 */
#include "lobby/launcher/OfflineLauncher.h"

namespace marvolt {

OfflineLauncher::OfflineLauncher(TitleScreen& lobby) : Launcher(lobby) {
    AIColorToggle.front().setIsOn(true);
}

void OfflineLauncher::Action_AIColor_Open() {
    // A NoOfPlayer of 4 opens the panel with four seats, any other value, such as 0, with two.
    setSeats(handOver_.NoOfPlayer == 4 ? 4 : 2);
    open(AIColorUI);
}

void OfflineLauncher::chooseSeats(int count) {
    handOver_.NoOfPlayer = count;
    setSeats(count);
}

void OfflineLauncher::Action_AIColor_OK() {
    tap();
    takeColor(AIColorToggle);
    handOver_.GameMode = GAMEMODE::AIMODE;
    enter(SceneNumber::offlineTable);
}

void OfflineLauncher::Action_SelectMode(int id) {
    // An id outside the range keeps the earlier mode, and the player still moves on to the next
    // step.
    if (id >= 0 && id <= static_cast<int>(GAMEMODE::PRIVATE)) handOver_.GameMode = static_cast<GAMEMODE>(id);
    UILevelSelection.hide();
    UIPlayerSelection.show();
}

void OfflineLauncher::Action_SelectPlayers(int Count) {
    handOver_.NoOfPlayer = Count;
    UIPlayerSelection.hide();
    open(UIColorSelection);
}

void OfflineLauncher::Action_Select_Color(int id) {
    handOver_.LocalColor = id;
    app_.scenes.load(SceneNumber::offlineTable);
}

void OfflineLauncher::Action_BackToMain() {
    open(UILevelSelection);
    UIPlayerSelection.hide();
    UIColorSelection.hide();
}

} // namespace marvolt
