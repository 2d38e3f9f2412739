/*
 * Shows the waiting room and counts its time down. When the time runs out the table is left for
 * the lobby, unless close() stops the countdown first.
 */
#include "ludo_online/session/WaitingRoom.h"

#include "ludo_online/OnlineTable.h"

namespace marvolt {

WaitingRoom::WaitingRoom(OnlineTable& table) : QObject(&table), table_(table) {}

void WaitingRoom::open(int seconds) {
    JoinWaitScreen.show();
    table_.restart(Waiting, WaitingTimeOut(seconds));
}

void WaitingRoom::close() {
    Waiting.stop();
    JoinWaitScreen.hide();
}

// A total of zero skips the loop and leaves at once; 125 seconds left reads 02:05.
Routine WaitingRoom::WaitingTimeOut(int total) {
    IsJoinwait = true;
    for (int left = total; left > 0; --left) {
        co_await seconds(1);
        txtWaitJoinTime.setText(QString::asprintf("%02d:%02d", left / 60, left % 60));
    }
    table_.requests.leaveTable(table_.room());
    table_.session.returnToLobby();
}

} // namespace marvolt
