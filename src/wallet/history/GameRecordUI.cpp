/*
 * Shows the finished games in two tabs, one for each server list. A tab's tap disables its own
 * button, starts a load and remembers the list asked for, so that a reply is shown only while its
 * list is still the chosen one.
 */
#include "wallet/history/GameRecordUI.h"

#include "lobby/TitleScreen.h"

namespace marvolt {
namespace {

constexpr auto ludoList = "game_history";

} // namespace

GameRecordUI::GameRecordUI(TitleScreen& lobby) : LobbyConcern(lobby) {
    LudoRecordButton.onClick = [this] { OnLudoButtonClick(); };
    SnlRecordButton.onClick = [this] { OnSnlButtonClick(); };
}

void GameRecordUI::Action_Records_Open() {
    tap();
    Show();
}

void GameRecordUI::Show() {
    canvas.show();
    OnLudoButtonClick();
}

void GameRecordUI::OnCloseButtonClick() {
    tap();
    Hide();
}

void GameRecordUI::OnLudoButtonClick() {
    tap();
    showTab(LudoRecordButton, SnlRecordButton);
    start(LoadGameRecords(""));
}

void GameRecordUI::OnSnlButtonClick() {
    tap();
    showTab(SnlRecordButton, LudoRecordButton);
    start(LoadGameRecords(snakesList));
}

// The open tab cannot be tapped again, so its list is not requested twice in a row.
void GameRecordUI::showTab(Button& active, Button& other) {
    active.setInteractable(false);
    other.setInteractable(true);
}

Routine GameRecordUI::LoadGameRecords(QString recordType) {
    // Any type but snakesList, the empty one included, means the ludo list.
    const QString list = recordType == snakesList ? snakesList : ludoList;
    activeList_ = list;
    showLoading();
    const Reply reply = co_await api_.post(list);
    // If the other tab was tapped during the wait, this reply is dropped and the loading sign is
    // left to the newer request.
    if (list != activeList_) co_return;
    callbackAPI(reply);
}

void GameRecordUI::callbackAPI(const Reply& reply) {
    hideLoading();
    if (reply.empty()) return notify(Constant::somethingWentWrong);
    if (!reply.succeeded()) return;
    // One unreadable entry rejects the whole reply, and the rows stay as they were.
    const auto records = tryRead(reply.data(), gameRecordsOf);
    if (!records) return notify(Constant::somethingWentWrong);
    gameRecordes.assign(*records);
}

} // namespace marvolt
