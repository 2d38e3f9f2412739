// Everything that a table says to the game server. All values travel as JSON strings, in a fixed order.
#pragma once

#include "platform/SocketIoClient.h"

namespace marvolt {

class App;

class TableRequests {
public:
    explicit TableRequests(App& app) : app_(app) {}

    // These give the first element of the acknowledgement, which may never come.

    Pending<Json> join();
    Pending<Json> joinTable(const QString& room, int color);
    Pending<Json> joinPublicTable(int players, int fee, int tokens);
    Pending<Json> joinPrevious();
    Pending<Json> roll(const QString& room, const std::vector<int>& pendingDice);
    Pending<Json> move(const QString& room, int seat, int token, int die,
                       const std::vector<int>& pendingDice);
    Pending<Json> ping(int pingCount);
    Pending<Json> knock();

    void sendEmoji(const QString& room, int seat, int reaction);
    void leaveTable(const QString& room);
    void goInBackground();
    void requestTokens(const QString& room);

private:
    QString token() const;

    App& app_;
};

} // namespace marvolt
